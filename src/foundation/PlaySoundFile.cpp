/*
 * Checks the file first, since PlaySound given a missing file plays the system default sound
 * instead.
 */
#include "foundation/SkinHelpers.h"

#include <windows.h>
#include <mmsystem.h>

#include "foundation/FileExists.h"

namespace foundation {

void PlaySoundFile(const std::string& path)
{
    if (FileExists(path))
        PlaySoundA(path.c_str(), nullptr, SND_ASYNC);
}

}
