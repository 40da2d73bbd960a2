#pragma once

// The maker's widgets and look-and-feels. Everything here belongs to the message thread.

#include "Colours.h"

#include "helpers/Drawing.h"
#include "helpers/Layout.h"
#include "helpers/RescaledImage.h"

#include "look_and_feel/ComboBox_LookAndFeel.h"
#include "look_and_feel/FilmStrip.h"
#include "look_and_feel/GradientsSlider_LookAndFeel.h"
#include "look_and_feel/PopupMenu_LookAndFeel.h"
#include "look_and_feel/PresetComboBox_LookAndFeel.h"
#include "look_and_feel/Slider_LookAndFeel.h"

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
