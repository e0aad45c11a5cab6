// The window, snapshot and picture-file helpers of the layer's own tests, compiled in here once
// more so that both test programs share one copy of their code.
#include "ui/PictureFiles.cpp"
#include "ui/UiTestSupport.cpp"
