// Writes a Windows icon file (.ico) that holds the given PNG pictures as they are, one entry per
// side: Windows (from Vista on) reads PNG entries, so the drawn pictures need no conversion.
// Usage: icon_file OUTPUT.ico PICTURE.png...
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// An icon entry's side is one byte, 0 standing for 256: larger pictures have no place in it.
constexpr std::uint32_t kLargestSide = 256;
constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
// The PNG signature, then the IHDR chunk's length and type, then its width and height.
constexpr std::size_t kWidthOffset = 16;
constexpr std::size_t kHeaderEnd = 24;
const std::string kSignature = "\x89PNG\r\n\x1a\n";

struct Picture {
    std::vector<char> bytes;
    std::uint32_t side = 0;
};

std::uint32_t BigEndian32(const std::vector<char>& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

void LittleEndian(std::vector<char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>(value >> (8 * i) & 0xff));
    }
}

// Reads a square PNG picture that fits an icon entry; says why not otherwise.
bool Read(const std::string& path, Picture& picture, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return false;
    }
    picture.bytes.assign(std::istreambuf_iterator<char>(in), {});
    if (picture.bytes.size() < kHeaderEnd ||
        std::string(picture.bytes.begin(), picture.bytes.begin() + kSignature.size()) !=
            kSignature) {
        error = "is not a PNG picture";
        return false;
    }
    const std::uint32_t width = BigEndian32(picture.bytes, kWidthOffset);
    const std::uint32_t height = BigEndian32(picture.bytes, kWidthOffset + 4);
    if (width != height || width == 0 || width > kLargestSide) {
        error = "is not a square of 1 to 256 pixels";
        return false;
    }
    picture.side = width;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: icon_file OUTPUT.ico PICTURE.png...\n", stderr);
        return 2;
    }
    std::vector<Picture> pictures(static_cast<std::size_t>(argc - 2));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        std::string error;
        if (!Read(argv[i + 2], pictures[i], error)) {
            std::fprintf(stderr, "icon_file: %s %s\n", argv[i + 2], error.c_str());
            return 1;
        }
    }

    std::vector<char> icon;
    LittleEndian(icon, 0, 2);  // reserved
    LittleEndian(icon, 1, 2);  // an icon, not a cursor
    LittleEndian(icon, static_cast<std::uint32_t>(pictures.size()), 2);
    auto offset = static_cast<std::uint32_t>(kDirectorySize + kEntrySize * pictures.size());
    for (const Picture& picture : pictures) {
        const auto side = static_cast<std::uint32_t>(picture.side % kLargestSide);
        LittleEndian(icon, side, 1);  // width
        LittleEndian(icon, side, 1);  // height
        LittleEndian(icon, 0, 1);     // no palette
        LittleEndian(icon, 0, 1);     // reserved
        LittleEndian(icon, 1, 2);     // colour planes
        LittleEndian(icon, 32, 2);    // bits per pixel
        LittleEndian(icon, static_cast<std::uint32_t>(picture.bytes.size()), 4);
        LittleEndian(icon, offset, 4);
        offset += static_cast<std::uint32_t>(picture.bytes.size());
    }
    for (const Picture& picture : pictures) {
        icon.insert(icon.end(), picture.bytes.begin(), picture.bytes.end());
    }

    std::ofstream out(argv[1], std::ios::binary);
    out.write(icon.data(), static_cast<std::streamsize>(icon.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "icon_file: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
