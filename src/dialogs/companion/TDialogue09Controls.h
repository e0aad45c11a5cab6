#pragma once
#include <span>

#include "ui/StoredControl.h"

namespace dialogs {

class TDialogue09;

// The companion window's stored controls in creation order, which is their z-order.
std::span<const ui::StoredControl<TDialogue09>> CompanionControls();

}
