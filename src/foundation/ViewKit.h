#pragma once

// What nearly every view is made of.
#include "engine/ui/Image.h"
#include "foundation/Prelude.h"
#include "foundation/text/ILocalizeController.h"
#include "framework/controls/ButtonBase.h"
#include "framework/controls/TextBase.h"
#include "framework/views/ClosableView.h"
#include "framework/views/ModalViewBase.h"
#include "framework/views/QuestionView.h"
