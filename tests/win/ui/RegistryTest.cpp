/*
 * Checks ui::Registry against a real key under HKEY_CURRENT_USER. SetUp creates the key with a
 * string value and a DWORD value, and TearDown deletes it after each test.
 */
#include <gtest/gtest.h>

#include "ui/Error.h"
#include "ui/Registry.h"

namespace {

const char* const TestKey = "Software\\VudoVez1 ui tests";

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HKEY key;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, TestKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        const char path[] = "C:\\Games\\Aldmark";
        // sizeof(path) counts the terminating null, which REG_SZ data carries.
        RegSetValueExA(key, "AppPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(path), sizeof(path));
        DWORD number = 5;
        RegSetValueExA(key, "Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof(number));
        RegCloseKey(key);
    }
    void TearDown() override { RegDeleteKeyA(HKEY_CURRENT_USER, TestKey); }
};

TEST_F(RegistryTest, ReadsStringValuesOnly)
{
    ui::Registry registry(HKEY_CURRENT_USER);
    // The key path is given with a leading backslash and still opens.
    ASSERT_TRUE(registry.OpenKeyReadOnly(std::string("\\") + TestKey));
    EXPECT_TRUE(registry.ValueExists("AppPath"));
    EXPECT_EQ(registry.ReadString("AppPath"), "C:\\Games\\Aldmark");
    EXPECT_FALSE(registry.ValueExists("Missing"));
    EXPECT_EQ(registry.ReadString("Missing"), "");
    // A missing value reads as an empty string, while a value of another type throws.
    EXPECT_THROW(registry.ReadString("Number"), ui::Error);
}

TEST_F(RegistryTest, AMissingKeyIsNotCreated)
{
    ui::Registry registry(HKEY_CURRENT_USER);
    EXPECT_FALSE(registry.OpenKeyReadOnly(std::string(TestKey) + "\\Missing"));
    HKEY key;
    // Opening the key directly shows that the failed OpenKeyReadOnly did not create it.
    EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, (std::string(TestKey) + "\\Missing").c_str(), 0, KEY_READ, &key),
              ERROR_SUCCESS);
}

}
