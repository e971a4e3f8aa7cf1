// The game's .exe as Windows reads it: a windowed program, which opens no console; the program's
// icon at every side an icon entry holds; and the product's version facts, in Russian.
#include <windows.h>

#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::wstring kProgram = L"" KVADRELKA_PROGRAM;
// RT_ICON and RT_GROUP_ICON, as the wide functions take them.
const LPCWSTR kIconType = MAKEINTRESOURCEW(3);
const LPCWSTR kIconGroupType = MAKEINTRESOURCEW(14);

std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    return result;
}

std::string Dotted(DWORD high, DWORD low) {
    std::ostringstream text;
    text << HIWORD(high) << '.' << LOWORD(high) << '.' << HIWORD(low) << '.' << LOWORD(low);
    return text.str();
}

// A PNG picture's side, from its header; 0 for anything else.
std::uint32_t PngSide(const unsigned char* data, DWORD size) {
    constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size < 24 || std::memcmp(data, kSignature, sizeof kSignature) != 0) {
        return 0;
    }
    return std::uint32_t{data[16]} << 24 | std::uint32_t{data[17]} << 16 |
           std::uint32_t{data[18]} << 8 | data[19];
}

class ProgramFile : public testing::Test {
protected:
    void SetUp() override {
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(kProgram.c_str(), &ignored);
        ASSERT_NE(size, 0u) << "no version facts in " KVADRELKA_PROGRAM;
        versionInfo_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(kProgram.c_str(), 0, size, versionInfo_.data()));
    }

    void* Value(const wchar_t* path) {
        void* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(versionInfo_.data(), path, &value, &length) || length == 0) {
            return nullptr;
        }
        return value;
    }

    std::string Text(const std::wstring& name) {
        const auto* text =
            static_cast<const wchar_t*>(Value((L"\\StringFileInfo\\041904b0\\" + name).c_str()));
        return text ? Utf8(text) : "(missing)";
    }

    std::vector<char> versionInfo_;
};

TEST_F(ProgramFile, IsAWindowedProgram) {
    std::ifstream in(kProgram.c_str(), std::ios::binary);
    const std::vector<char> file(std::istreambuf_iterator<char>(in), {});
    ASSERT_GE(file.size(), sizeof(IMAGE_DOS_HEADER));
    IMAGE_DOS_HEADER dos;
    std::memcpy(&dos, file.data(), sizeof dos);
    ASSERT_GE(file.size(), static_cast<std::size_t>(dos.e_lfanew) + sizeof(IMAGE_NT_HEADERS64));
    IMAGE_NT_HEADERS64 headers;
    std::memcpy(&headers, file.data() + dos.e_lfanew, sizeof headers);
    EXPECT_EQ(headers.OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
}

TEST_F(ProgramFile, CarriesTheProductsVersionFacts) {
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(Value(L"\\"));
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(Dotted(fixed->dwFileVersionMS, fixed->dwFileVersionLS), KVADRELKA_FILE_VERSION);
    EXPECT_EQ(Dotted(fixed->dwProductVersionMS, fixed->dwProductVersionLS),
              KVADRELKA_PRODUCT_VERSION);

    const auto* translation = static_cast<const WORD*>(Value(L"\\VarFileInfo\\Translation"));
    ASSERT_NE(translation, nullptr);
    EXPECT_EQ(translation[0], MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT));
    EXPECT_EQ(translation[1], 1200) << "the texts' code page is Unicode";
    EXPECT_EQ(Text(L"ProductName"), KVADRELKA_PRODUCT_NAME);
    EXPECT_EQ(Text(L"FileVersion"), KVADRELKA_FILE_VERSION);
    EXPECT_EQ(Text(L"ProductVersion"), KVADRELKA_PRODUCT_VERSION);
    EXPECT_EQ(Text(L"CompanyName"), KVADRELKA_COMPANY);
}

// The icon Windows shows for the file is the first icon group; each of its entries is a picture of
// the side the entry names.
TEST_F(ProgramFile, CarriesTheIconAtEverySideOfAnIconEntry) {
    const HMODULE module = LoadLibraryExW(
        kProgram.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr);
    // A group's name is the enumeration's own: a string is copied, a number is the pointer.
    struct Name {
        std::wstring text;
        LPCWSTR number = nullptr;
    } first;
    EnumResourceNamesW(
        module, kIconGroupType,
        [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) -> BOOL {
            auto* first = reinterpret_cast<Name*>(found);
            if (IS_INTRESOURCE(name)) {
                first->number = name;
            } else {
                first->text = name;
            }
            return FALSE;
        },
        reinterpret_cast<LONG_PTR>(&first));
    ASSERT_TRUE(first.number || !first.text.empty()) << "no icon";
    const HRSRC groupResource =
        FindResourceW(module, first.number ? first.number : first.text.c_str(), kIconGroupType);
    ASSERT_NE(groupResource, nullptr);
    const auto* group =
        static_cast<const unsigned char*>(LockResource(LoadResource(module, groupResource)));

    // The group: a 6-byte head whose last word counts the entries, then 14 bytes an entry: its
    // width first (0 standing for 256), its icon's resource id last.
    std::uint16_t count = 0;
    std::memcpy(&count, group + 4, sizeof count);
    std::set<std::uint32_t> sides;
    for (std::uint16_t i = 0; i < count; ++i) {
        const unsigned char* entry = group + 6 + 14 * i;
        const std::uint32_t side = entry[0] == 0 ? 256 : entry[0];
        std::uint16_t id = 0;
        std::memcpy(&id, entry + 12, sizeof id);
        const HRSRC iconResource = FindResourceW(module, MAKEINTRESOURCEW(id), kIconType);
        ASSERT_NE(iconResource, nullptr) << "entry " << i;
        const auto* picture =
            static_cast<const unsigned char*>(LockResource(LoadResource(module, iconResource)));
        EXPECT_EQ(PngSide(picture, SizeofResource(module, iconResource)), side) << "entry " << i;
        sides.insert(side);
    }
    FreeLibrary(module);
    EXPECT_EQ(sides, (std::set<std::uint32_t>{KVADRELKA_ICON_SIDES}));
}

}  // namespace
