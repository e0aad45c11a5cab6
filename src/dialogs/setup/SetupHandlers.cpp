// The setup dialog's stored handlers.
#include "dialogs/setup/TSetupDialogue.h"

namespace dialogs {

void TSetupDialogue::ButtonMouseDown(int, ui::Control&, ui::MouseButton, ui::ShiftState, int, int) {}
void TSetupDialogue::ButtonMouseMove(int, ui::Control&, ui::ShiftState, int, int) {}
void TSetupDialogue::ButtonMouseUp(int, ui::Control&, ui::MouseButton, ui::ShiftState, int, int) {}
void TSetupDialogue::PageLabelMouseDown(int, ui::Control&, ui::MouseButton, ui::ShiftState, int, int) {}
void TSetupDialogue::PageLabelMouseMove(int, ui::Control&, ui::ShiftState, int, int) {}
void TSetupDialogue::PageLabelMouseUp(int, ui::Control&, ui::MouseButton, ui::ShiftState, int, int) {}
void TSetupDialogue::ListCaptionMouseDown(int, ui::Control&, ui::MouseButton, ui::ShiftState, int, int) {}
void TSetupDialogue::ListCaptionMouseMove(int, ui::Control&, ui::ShiftState, int, int) {}
void TSetupDialogue::CaptionLabelMouseDown(ui::Control&, ui::MouseButton, ui::ShiftState, int, int) {}
void TSetupDialogue::CaptionLabelMouseMove(ui::Control&, ui::ShiftState, int, int) {}
void TSetupDialogue::BGMouseMove(ui::Control&, ui::ShiftState, int, int) {}
void TSetupDialogue::ItemMouseMove(int, ui::Control&, ui::ShiftState, int, int) {}
void TSetupDialogue::ItemMouseDown(int, ui::Control&, ui::MouseButton, ui::ShiftState, int, int) {}
void TSetupDialogue::ItemMouseUp(int, ui::Control&, ui::MouseButton, ui::ShiftState, int, int) {}

}
