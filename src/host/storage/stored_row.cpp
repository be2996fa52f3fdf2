/*
 * Seals rows of preferences against damage and converts values between the store's form and the
 * file's. Checksum runs the parts of a row through a CRC-32, and SealOf repeats that on a row as
 * read and compares the result with the stored one. No state is kept between calls.
 */
#include "host/storage/stored_row.h"

#include <array>
#include <bit>
#include <cmath>
#include <string_view>

namespace Host {
namespace {

// Worked out at compile time: an entry is what eight shifts make of its index. For 128, seven
// shifts leave 1, and the eighth drops that bit and leaves 0xEDB88320.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) != 0 ? 0xEDB88320U : 0);
        table[byte] = crc;
    }
    return table;
}();

class Crc32 {
public:
    void Add(unsigned char byte) { crc = kCrcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8); }

    void Add(std::string_view bytes) {
        for (const char byte : bytes) Add(static_cast<unsigned char>(byte));
    }

    /// Eight bytes, the lowest first, so that the sum is alike on every machine.
    void Add(std::uint64_t number) {
        for (int byte = 0; byte < 8; ++byte, number >>= 8) Add(static_cast<unsigned char>(number & 0xFF));
    }

    std::uint32_t Sum() const { return ~crc; }

private:
    std::uint32_t crc = 0xFFFFFFFF;
};

}  // namespace

// Files already written fix the order and form of these parts. Changing them, or the order of the
// types in StoredCell, would make sound rows read as Broken.
std::int64_t Checksum(const std::string& key, const StoredCell& value, std::int64_t serial) {
    Crc32 crc;
    // The key's length comes first, so that no key and value run into each other.
    crc.Add(std::uint64_t{key.size()});
    crc.Add(key);
    // Keeps apart values with equal bytes: the integer 0 and the double 0.0 are both eight zero
    // bytes.
    crc.Add(static_cast<unsigned char>(value.index()));
    struct Bytes {
        Crc32& crc;
        void operator()(std::monostate) const {}
        void operator()(std::int64_t number) const { crc.Add(static_cast<std::uint64_t>(number)); }
        void operator()(double number) const { crc.Add(std::bit_cast<std::uint64_t>(number)); }
        void operator()(const std::string& text) const { crc.Add(text); }
    };
    std::visit(Bytes{crc}, value);
    crc.Add(static_cast<std::uint64_t>(serial));
    return crc.Sum();
}

Seal SealOf(const StoredRow& row) {
    // Must come first, since the comparison below would call a NULL checksum Broken. A NULL serial
    // beside a checksum does end as Broken.
    if (std::holds_alternative<std::monostate>(row.checksum)) return Seal::Missing;
    const auto* serial = std::get_if<std::int64_t>(&row.serial);
    const auto* checksum = std::get_if<std::int64_t>(&row.checksum);
    return serial && checksum && *checksum == Checksum(row.key, row.value, *serial) ? Seal::Holds : Seal::Broken;
}

StoredCell ToCell(const Engine::PreferenceStore::Value& value) {
    struct Cell {
        StoredCell operator()(std::monostate) const { return {}; }
        StoredCell operator()(std::int64_t number) const { return number; }
        StoredCell operator()(float number) const {
            // A sum taken over NaN would not match the row read back, where SQLite has put NULL.
            return std::isnan(number) ? StoredCell() : StoredCell(static_cast<double>(number));
        }
        StoredCell operator()(const std::string& text) const { return text; }
    };
    return std::visit(Cell{}, value);
}

Engine::PreferenceStore::Value ToValue(const StoredCell& cell) {
    struct Value {
        Engine::PreferenceStore::Value operator()(std::monostate) const { return {}; }
        Engine::PreferenceStore::Value operator()(std::int64_t number) const { return number; }
        // Gives back the very float that ToCell widened, since a double holds each float exactly.
        Engine::PreferenceStore::Value operator()(double number) const { return static_cast<float>(number); }
        Engine::PreferenceStore::Value operator()(const std::string& text) const { return text; }
    };
    return std::visit(Value{}, cell);
}

}  // namespace Host
