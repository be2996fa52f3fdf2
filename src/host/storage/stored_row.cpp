#include "host/storage/stored_row.h"

#include <array>
#include <bit>
#include <cmath>
#include <string_view>

#include "engine/core/checksum.h"

namespace Host {
namespace {

/// Adds to a CRC-32 that runs over the parts of a row one after another.
class RowSum {
public:
    void Add(std::string_view bytes) { crc = Engine::Crc32(bytes, crc); }
    void Add(unsigned char byte) { Add(std::string_view(reinterpret_cast<const char*>(&byte), 1)); }

    /// Eight bytes, the lowest first, so that the sum is alike on every machine.
    void Add(std::uint64_t number) {
        std::array<char, 8> bytes{};
        for (char& byte : bytes) {
            byte = static_cast<char>(number & 0xFF);
            number >>= 8;
        }
        Add(std::string_view(bytes.data(), bytes.size()));
    }

    std::uint32_t Sum() const { return crc; }

private:
    std::uint32_t crc = 0;
};

}  // namespace

std::int64_t Checksum(const std::string& key, const StoredCell& value, std::int64_t serial) {
    RowSum crc;
    // The key's length comes first, so that no key and value run into each other.
    crc.Add(std::uint64_t{key.size()});
    crc.Add(key);
    crc.Add(static_cast<unsigned char>(value.index()));
    struct Bytes {
        RowSum& crc;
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
        Engine::PreferenceStore::Value operator()(double number) const { return static_cast<float>(number); }
        Engine::PreferenceStore::Value operator()(const std::string& text) const { return text; }
    };
    return std::visit(Value{}, cell);
}

}  // namespace Host
