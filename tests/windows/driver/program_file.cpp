/*
 * Checks the program file's resources without running it. The version record is copied into a
 * buffer, and each query returns a pointer into that buffer, which must therefore outlive its use.
 * The icon check compares two image counts, one from the icon file's header and one from the icon
 * group in the program.
 */
#include "program_file.h"

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

std::wstring stringValue(const std::vector<BYTE> &record, const wchar_t *name)
{
    void *value = nullptr;
    UINT length = 0;
    // The block name is the language and code page in hexadecimal: 0411 is 1041 and 04b0 is 1200,
    // the pair that the translation check expects.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\041104b0\\") + name;
    // The replacement text equals none of the expected values, so a missing entry fails its check
    // and shows in the message.
    if (!VerQueryValueW(record.data(), path.c_str(), &value, &length) || !value || length == 0)
        return L"(missing)";
    return static_cast<const wchar_t *>(value);
}

std::string narrow(const std::wstring &text)
{
    // Cuts each character down to one byte, which keeps ASCII text intact but not other
    // characters.
    return std::string(text.begin(), text.end());
}


// The number of images in an icon file, from its header.
int imagesInIconFile(const std::wstring &iconFile)
{
    std::ifstream file{std::filesystem::path(iconFile), std::ios::binary};
    unsigned char header[6] = {};
    if (!file.read(reinterpret_cast<char *>(header), sizeof header))
        return -1;
    // The count is in bytes 4 and 5, low byte first: 9 and 1 would give 9 + 256 = 265.
    return header[4] | header[5] << 8;
}

// The number of images in the program file's first icon group.
int imagesInApplicationIcon(const std::wstring &programFile)
{
    // Mapped as data only, so none of the program's code runs.
    HMODULE module = LoadLibraryExW(programFile.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module)
        return -1;
    int images = -1;
    // The callback is a lambda without captures, as a Windows callback must be, so the result
    // travels through the LONG_PTR parameter.
    struct Search
    {
        HRSRC found = nullptr;
    } search;
    EnumResourceNamesW(
            module, RT_GROUP_ICON,
            [](HMODULE from, LPCWSTR type, LPWSTR name, LONG_PTR parameter) -> BOOL {
                reinterpret_cast<Search *>(parameter)->found = FindResourceW(from, name, type);
                // Stops the enumeration at the first group.
                return FALSE;
            },
            reinterpret_cast<LONG_PTR>(&search));
    if (search.found)
        if (HGLOBAL loaded = LoadResource(module, search.found)) {
            // An icon group starts as an icon file does: reserved, type, count.
            const auto *group = static_cast<const std::uint16_t *>(LockResource(loaded));
            // The size is tested before the third 16-bit word, bytes 4 and 5, is read.
            if (group && SizeofResource(module, search.found) >= 6)
                images = group[2];
        }
    // group points into the module, so the count is copied out before this.
    FreeLibrary(module);
    return images;
}

void checkVersionRecord(Checks &checks, const std::wstring &programFile)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(programFile.c_str(), &ignored);
    std::vector<BYTE> record(size);
    // With no record the size is 0 and the && skips the read. The later queries need a filled
    // buffer, hence the return on failure.
    if (!checks.expect(size > 0 && GetFileVersionInfoW(programFile.c_str(), 0, size, record.data()),
                       "the program file has a version record"))
        return;

    void *value = nullptr;
    UINT length = 0;
    // The length is in bytes, and one language and code page pair takes 4, so a record listing
    // several pairs fails too.
    const bool hasTranslation = VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation", &value, &length)
                                && length == 4;
    const WORD *translation = hasTranslation ? static_cast<const WORD *>(value) : nullptr;
    checks.expect(translation && translation[0] == 1041 && translation[1] == 1200,
                  "version record translation: language 1041, code page 1200");

    const bool hasFixed = VerQueryValueW(record.data(), L"\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO);
    const auto *fixed = hasFixed ? static_cast<const VS_FIXEDFILEINFO *>(value) : nullptr;
    // Each half holds two 16-bit numbers: 0x00010000 is 1 and 0, and the low half 0 adds 0 and 0,
    // giving 1.0.0.0.
    checks.expect(fixed && fixed->dwFileVersionMS == 0x00010000 && fixed->dwFileVersionLS == 0,
                  "file version 1.0.0.0");
    checks.expect(fixed && fixed->dwProductVersionMS == 0x00010000 && fixed->dwProductVersionLS == 0,
                  "product version 1.0.0.0");

    const struct
    {
        const wchar_t *name;
        const wchar_t *expected;
    } texts[] = {
        {L"FileVersion", L"1.00"},  {L"ProductVersion", L"1.00"}, {L"CompanyName", L"Pirkel"},
        {L"ProductName", L"Zelvor"}, {L"InternalName", L"Zelvor"},
    };
    for (const auto &text : texts) {
        const std::wstring found = stringValue(record, text.name);
        checks.expect(found == text.expected,
                      narrow(std::wstring(text.name) + L" is \"" + text.expected + L"\" (found \"" + found + L"\")"));
    }
}

} // namespace

void checkProgramFile(Checks &checks, const std::wstring &programFile, const std::wstring &iconFile)
{
    checkVersionRecord(checks, programFile);
    const int expected = imagesInIconFile(iconFile);
    const int found = imagesInApplicationIcon(programFile);
    // Both counts are -1 when their file cannot be read; expected > 0 keeps two such failures from
    // passing as equal.
    checks.expect(expected > 0 && found == expected,
                  "the application icon holds the " + std::to_string(expected) + " images of the icon file (found "
                          + std::to_string(found) + ")");
}
