/*
 * Checks how the file version text is found: first from this module's own resource, then from
 * version blocks built in memory. Those blocks let the test choose the string table's key and the
 * translation list. VersionNode lays out one node as a byte vector with its three-WORD header,
 * UTF-16 key and 32-bit padding, and nests children inside it. VersionBlock puts the fixed info,
 * one string table and the Translation value together.
 */
#include "foundation/DllVersion.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The size check keeps memcpy from being given a possibly null pointer when there is nothing to
// add, for example the data() of an empty value.
void Append(std::vector<char>& to, const void* bytes, size_t size)
{
    const size_t at = to.size();
    to.resize(at + size);
    if (size)
        std::memcpy(to.data() + at, bytes, size);
}

// One node of a version resource: length, value length, type, key, then the value and the
// children, each at a 32-bit boundary.
std::vector<char> VersionNode(const std::wstring& key, const std::vector<char>& value, WORD valueLength, WORD type,
                              const std::vector<std::vector<char>>& children = {})
{
    // The first six bytes are kept free for the header, which can only be filled once the node's
    // full size is known.
    std::vector<char> node(6);
    // Rounds the size up to a multiple of 4; for example 38 becomes 40.
    auto pad = [&node] { node.resize((node.size() + 3) & ~size_t(3)); };
    // The key is copied as UTF-16 with its terminator, 2 bytes per character plus 2.
    // "VS_VERSION_INFO" takes 32 bytes, ending at 38, which pad() then moves to 40.
    Append(node, key.c_str(), 2 * (key.size() + 1));
    pad();
    Append(node, value.data(), value.size());
    for (const auto& child : children) {
        pad();
        Append(node, child.data(), child.size());
    }
    // The length covers the header, the key, the value and every child, but not the padding after
    // the last one.
    const WORD header[3] = {static_cast<WORD>(node.size()), valueLength, type};
    std::memcpy(node.data(), header, sizeof header);
    return node;
}

std::vector<char> WideValue(const std::wstring& text)
{
    const char* bytes = reinterpret_cast<const char*>(text.c_str());
    return std::vector<char>(bytes, bytes + 2 * (text.size() + 1));
}

// A version block with one string table and the translations given.
std::vector<char> VersionBlock(const std::wstring& table, const std::vector<WORD>& translations)
{
    VS_FIXEDFILEINFO fixed{};
    fixed.dwSignature = VS_FFI_SIGNATURE;
    fixed.dwStrucVersion = VS_FFI_STRUCVERSION;
    const char* fixedBytes = reinterpret_cast<const char*>(&fixed);
    const char* translationBytes = reinterpret_cast<const char*>(translations.data());
    // Each translation entry is a language WORD followed by a code page WORD, 2 bytes each.
    const std::vector<char> translationValue(translationBytes, translationBytes + 2 * translations.size());
    return VersionNode(
        L"VS_VERSION_INFO", std::vector<char>(fixedBytes, fixedBytes + sizeof fixed), sizeof fixed, 0,
        {VersionNode(L"StringFileInfo", {}, 0, 1,
                     {VersionNode(table, {}, 0, 1, {VersionNode(L"FileVersion", WideValue(L"9.8.7.6"), 8, 1)})}),
         VersionNode(L"VarFileInfo", {}, 0, 1,
                     {VersionNode(L"Translation", translationValue, static_cast<WORD>(translationValue.size()), 0)})});
}

TEST(DllVersion, ReadsTheOwnModulesFileVersion)
{
    EXPECT_EQ(foundation::GetDllVersion(), VUDO_VERSION_TEXT);
}

TEST(DllVersion, FollowsTheFirstTranslation)
{
    // Only the first translation pair picks the string table: 0407/04B0 matches "040704B0". A
    // table named after a later or absent pair yields an empty text.
    EXPECT_EQ(foundation::FileVersionText(VersionBlock(L"040704B0", {0x0407, 0x04B0, 0x0409, 0x04E4}).data()),
              "9.8.7.6");
    EXPECT_EQ(foundation::FileVersionText(VersionBlock(L"040904E4", {0x0407, 0x04B0}).data()), "")
        << "a string table of another translation";
    EXPECT_EQ(foundation::FileVersionText(VersionBlock(L"040704B0", {}).data()), "") << "no translation";
}

}
