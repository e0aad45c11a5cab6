#pragma once
#include <windows.h>

namespace ui {

// Keys that were already held down when a form came to the user: shown, activated or enabled
// again, or back from a modal box. Their press went to another window (a report box, the host's
// window, another dialog), so their repeats and their release are not the form's to act on. A
// release with no press anywhere is still the form's. Kept per thread, as the keyboard state is.
namespace HeldKeys {

// A form shows: the keys held now are the only keys held over.
void Restart();
// Control comes back to a form: the keys held now are held over too.
void Mark();
// Whether a key message is the form's to act on. A fresh press ends its key's mark; so does the
// release of a held-over key, which is not the form's.
bool Owned(bool down, WPARAM key, LPARAM keyData);

}

}
