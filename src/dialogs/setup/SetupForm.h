#pragma once

namespace ui {
class Form;
}

namespace dialogs {

class TSetupDialogue;

// Builds the setup dialog's 137 stored controls into form, binds their handlers to dialog and
// points dialog's control members at them.
void BuildSetupForm(ui::Form& form, TSetupDialogue& dialog);

}
