-- Runs in ardour7-lua, as the script "check" beside it directs: ardour.lua record|reload FOLDER

local step, folder = arg[1], arg[2]
local project_folder, level_file = folder .. "/project", folder .. "/level"

-- As VST3 has them, from 0 to 1.
local settings = { ["Sustain"] = 0.9, ["Tone"] = 0.2, ["Volume"] = 0.8, ["Mix"] = 0.75 }

local function start_engine ()
    local backend = assert (AudioEngine:set_backend ("None (Dummy)", "", ""), "Ardour has no dummy backend")
    -- The plain "Sine Wave" device takes a new random pitch in every process.
    backend:set_device_name ("Sine Wave 1K, 1/3 Oct")
end

-- The track's peak level in dBFS, once the last change has died away.
local function measure (track)
    sleep (1)
    track:peak_meter ():reset_max ()
    sleep (1)
    return track:peak_meter ():meter_level (0, ARDOUR.MeterType.MeterMaxPeak)
end

local function parameter_index (pedal, name)
    local plugin = pedal:to_insert ():plugin (0)
    for index = 0, plugin:parameter_count () - 1 do
        if plugin:parameter_label (index) == name then return index end
    end
    error ("the pedal has no parameter " .. name)
end

local function set (pedal, name, value)
    assert (ARDOUR.LuaAPI.set_processor_param (pedal, parameter_index (pedal, name), value), "cannot set " .. name)
end

local function record ()
    assert (create_session (project_folder, "pedal", 48000), "cannot create a project")
    ARDOUR.config ():set_input_auto_connect (ARDOUR.AutoConnectOption.ManualConnect)
    local track = Session:new_audio_track (1, 1, nil, 1, "Guitar", ARDOUR.PresentationInfo.max_order,
                                           ARDOUR.TrackMode.Normal, true):front ()
    -- This input's sine lies near a guitar's low E.
    assert (track:input ():audio (0):connect ("system:capture_8") == 0, "cannot connect the track")
    track:monitoring_control ():set_value (ARDOUR.MonitorChoice.MonitorInput, PBD.GroupControlDisposition.NoGroup)

    local clean = measure (track)
    assert (clean > -40, "no signal reaches the track")

    local pedal = ARDOUR.LuaAPI.new_plugin (Session, "Tarvo_Zazu", ARDOUR.PluginType.VST3, "")
    assert (not pedal:isnil (), "Ardour cannot load the pedal")
    assert (track:add_processor_by_index (pedal, 0, nil, true) == 0, "Ardour cannot insert the pedal")
    local at_defaults = measure (track)

    set (pedal, "On/Off", 0)
    local switched_off = measure (track)
    set (pedal, "On/Off", 1)

    for name, value in pairs (settings) do set (pedal, name, value) end
    local adjusted = measure (track)

    print (string.format ("Peak in dBFS: clean %.2f, pedal off %.2f, at its defaults %.2f, adjusted %.2f",
                          clean, switched_off, at_defaults, adjusted))
    assert (math.abs (switched_off - clean) < 0.01, "the pedal changes the signal although it is off")
    assert (at_defaults > -40 and math.abs (at_defaults - clean) > 1, "the pedal does not change the signal")
    assert (adjusted > -40 and math.abs (adjusted - at_defaults) > 1, "the parameters do not change the signal")

    assert (Session:save_state ("", false, false, false, false, false) == 0, "cannot save the project")
    assert (io.open (level_file, "w")):write (adjusted):close ()
end

local function reload ()
    assert (load_session (project_folder, "pedal"), "cannot load the project")
    local track = Session:route_by_name ("Guitar")
    local pedal = track:nth_plugin (0)
    assert (not pedal:isnil (), "the project has lost the pedal")

    local level, saved_level = measure (track), assert (io.open (level_file)):read ("n")
    print (string.format ("Peak in dBFS: reloaded %.2f", level))
    assert (math.abs (level - saved_level) < 0.05, "the reloaded project plays at another level")

    for name, value in pairs (settings) do
        local restored = ARDOUR.LuaAPI.get_processor_param (pedal, parameter_index (pedal, name))
        assert (math.abs (restored - value) < 1e-5, name .. " came back as " .. restored)
    end
end

local steps = { record = record, reload = reload }

start_engine ()
steps[step] ()
close_session ()
