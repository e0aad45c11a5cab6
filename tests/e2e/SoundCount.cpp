/*
 * Redirects the library's PlaySoundA import slot to a recorder for as long as a SoundCount lives.
 * The recorder keeps each requested name in a shared list under a mutex and reports success
 * without playing anything. The destructor writes the saved pointer back.
 */
#include "SoundCount.h"

#include <windows.h>

#include <cstring>
#include <mutex>

#include "HostLibrary.h"

namespace e2e {

namespace {

std::mutex playedLock;
std::vector<std::string> played;

BOOL WINAPI CountSound(LPCSTR sound, HMODULE, DWORD)
{
    const std::lock_guard<std::mutex> hold(playedLock);
    // A null sound name is recorded as an empty string, so the entries stay in call order.
    played.emplace_back(sound ? sound : "");
    return TRUE;
}

// The library's import address slot of winmm's PlaySoundA, or null.
void** PlaySoundSlot()
{
    // The module handle is the base address of the loaded image; every RVA below is an offset from
    // it.
    auto* const base = reinterpret_cast<BYTE*>(Library().Module());
    if (!base)
        return nullptr;
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // The import descriptor table ends at an entry whose Name is zero.
    for (auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); entry->Name;
         ++entry) {
        // DLL names in the import table may differ in case, so the comparison ignores case.
        if (_stricmp(reinterpret_cast<const char*>(base + entry->Name), "winmm.dll") != 0)
            continue;
        // OriginalFirstThunk holds the import names and FirstThunk holds the bound addresses,
        // entry for entry, so both advance together.
        auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + entry->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            // Imports by ordinal carry no name to compare and are skipped.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            const auto* name = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(name->Name), "PlaySoundA") == 0)
                return reinterpret_cast<void**>(&slots->u1.Function);
        }
    }
    return nullptr;
}

void* Swap(void** slot, void* with)
{
    DWORD was = 0;
    // The import address table may be read-only; it is made writable for the one pointer and then
    // its previous protection is put back.
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &was);
    void* const old = *slot;
    *slot = with;
    VirtualProtect(slot, sizeof *slot, was, &was);
    return old;
}

}

SoundCount::SoundCount()
{
    {
        const std::lock_guard<std::mutex> hold(playedLock);
        // Clears what an earlier SoundCount recorded, so Played starts from nothing.
        played.clear();
    }
    void** const slot = PlaySoundSlot();
    if (!slot) {
        ADD_FAILURE() << "the library imports no PlaySoundA";
        return;
    }
    original_ = Swap(slot, reinterpret_cast<void*>(&CountSound));
}

SoundCount::~SoundCount()
{
    // The slot is looked up again and restored only if the constructor made the swap.
    if (void** const slot = original_ ? PlaySoundSlot() : nullptr)
        Swap(slot, original_);
}

std::vector<std::string> SoundCount::Played() const
{
    const std::lock_guard<std::mutex> hold(playedLock);
    return played;
}

}
