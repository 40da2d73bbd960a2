#pragma once

// The maker's widgets, look-and-feels and windows. Everything here belongs to the message thread.

#include "Colours.h"

#include "helpers/Captions.h"
#include "helpers/Drawing.h"
#include "helpers/Layout.h"
#include "helpers/RescaledImage.h"

#include "look_and_feel/ComboBox_LookAndFeel.h"
#include "look_and_feel/FilmStrip.h"
#include "look_and_feel/GradientsSlider_LookAndFeel.h"
#include "look_and_feel/PopupMenu_LookAndFeel.h"
#include "look_and_feel/PresetComboBox_LookAndFeel.h"
#include "look_and_feel/Slider_LookAndFeel.h"

#include "presets/PresetBox.h"
#include "presets/UndoComponent.h"

#include "widgets/Component.h"
#include "widgets/HyperlinkButton.h"
#include "widgets/ImageButton.h"
#include "widgets/ImageFootSwitchButton.h"
#include "widgets/Label.h"
#include "widgets/LabelNoEditable.h"
#include "widgets/LevelMeter.h"
#include "widgets/SVGButton.h"
#include "widgets/TextButton.h"
#include "widgets/TriangleArrowButton.h"
#include "widgets/TriangleShapeButton.h"

#include "windows/AudioProcessorEditor.h"
#include "windows/BackGround.h"
#include "windows/BlurredBackgroundComponent.h"
#include "windows/BlurredComponent.h"
#include "windows/ComponentList.h"
#include "windows/FloatingWindow.h"
#include "windows/PresetSaveWindow.h"
#include "windows/SettingWindow.h"
