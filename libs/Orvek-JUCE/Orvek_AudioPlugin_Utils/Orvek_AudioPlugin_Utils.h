#pragma once

/** What every plug-in of ours keeps besides its sound: presets, settings and the host's state. */

#include "ProcessorInfo.h"
#include "Product.h"
#include "io/FileNames.h"
#include "io/Files.h"
#include "io/Xml.h"
#include "presets/PresetClipboard.h"
#include "presets/PresetFile.h"
#include "presets/PresetManager.h"
#include "settings/GuiResizeManager.h"
#include "settings/SettingManager.h"
#include "state/ParameterValues.h"
#include "state/PluginState.h"
