#include "host/storage/page_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <limits>
#include <optional>
#include <span>

namespace Host {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::uint32_t kSmallestPage = 512;
constexpr std::uint32_t kLargestPage = 65536;
// Less than this is left of a page only when the reserved bytes are damage.
constexpr std::uint32_t kLeastUsable = 480;
constexpr std::size_t kFileHeaderBytes = 100;
constexpr std::uint8_t kTableLeaf = 13;
constexpr std::size_t kLeafHeaderBytes = 8;
// No table has more columns, so a record header that names more is damage. Refusing it keeps the columns of a record
// within a few megabytes, however many a long payload could name.
constexpr std::size_t kMostColumns = 32767;

std::uint64_t BigEndian(Bytes bytes) {
    std::uint64_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

std::int64_t SignedBigEndian(Bytes bytes) {
    const int unused = 64 - 8 * static_cast<int>(bytes.size());
    return static_cast<std::int64_t>(BigEndian(bytes) << unused) >> unused;
}

/// The variable-length integer at `at`, which it moves past; nothing when it runs past the end of `bytes`.
std::optional<std::uint64_t> Varint(Bytes bytes, std::size_t& at) {
    std::uint64_t value = 0;
    for (int read = 0; at < bytes.size(); ++read) {
        const std::uint8_t byte = bytes[at++];
        // The ninth byte gives all its eight bits.
        if (read == 8) return value << 8 | byte;
        value = value << 7 | (byte & 0x7F);
        if (byte < 0x80) return value;
    }
    return std::nullopt;
}

/// The column of serial type `type` at `at`, which it moves past. Nothing for a blob, a type no file holds, or a
/// column that runs past the end of the payload.
std::optional<StoredCell> ReadColumn(std::uint64_t type, Bytes payload, std::size_t& at) {
    static constexpr std::array<std::size_t, 7> kIntegerBytes{0, 1, 2, 3, 4, 6, 8};
    const auto take = [&](std::uint64_t bytes) -> std::optional<Bytes> {
        if (bytes > payload.size() - at) return std::nullopt;
        at += bytes;
        return payload.subspan(at - bytes, bytes);
    };
    if (type == 0) return StoredCell{};
    if (type == 8 || type == 9) return StoredCell{static_cast<std::int64_t>(type - 8)};
    std::optional<Bytes> bytes;
    if (type <= 6) {
        if ((bytes = take(kIntegerBytes[type]))) return StoredCell{SignedBigEndian(*bytes)};
    } else if (type == 7) {
        if ((bytes = take(8))) return StoredCell{std::bit_cast<double>(BigEndian(*bytes))};
    } else if (type >= 13 && type % 2 == 1) {
        if ((bytes = take((type - 13) / 2))) return StoredCell{std::string(bytes->begin(), bytes->end())};
    }
    return std::nullopt;
}

/// The columns of a record, or nothing when its header and its bytes disagree or it holds a blob.
std::optional<std::vector<StoredCell>> ReadColumns(Bytes payload) {
    std::size_t at = 0;
    const std::optional<std::uint64_t> headerBytes = Varint(payload, at);
    if (!headerBytes || *headerBytes < at || *headerBytes > payload.size()) return std::nullopt;
    const Bytes header = payload.first(*headerBytes);
    std::size_t body = header.size();
    std::vector<StoredCell> columns;
    while (at < header.size()) {
        const std::optional<std::uint64_t> type = Varint(header, at);
        if (!type || columns.size() == kMostColumns) return std::nullopt;
        std::optional<StoredCell> column = ReadColumn(*type, payload, body);
        if (!column) return std::nullopt;
        columns.push_back(std::move(*column));
    }
    if (body != payload.size()) return std::nullopt;
    return columns;
}

/// The file's bytes, read where they are needed. A file that can't be opened reads as empty, and a read that fails
/// or falls short as nothing, so a bad sector costs only the pages on it.
class RawFile {
public:
    explicit RawFile(const std::filesystem::path& file) : descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat status {};
        if (descriptor >= 0 && fstat(descriptor, &status) == 0) size = static_cast<std::uint64_t>(status.st_size);
    }
    ~RawFile() {
        if (descriptor >= 0) close(descriptor);
    }
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    std::uint64_t Size() const { return size; }

    /// Whether all of `into` was read, from `offset` on.
    bool Read(std::uint64_t offset, std::span<std::uint8_t> into) const {
        for (std::size_t done = 0; done < into.size();) {
            const ssize_t read =
                pread(descriptor, into.data() + done, into.size() - done, static_cast<off_t>(offset + done));
            if (read < 0 && errno == EINTR) continue;
            if (read <= 0) return false;
            done += static_cast<std::size_t>(read);
        }
        return true;
    }

private:
    int descriptor;
    std::uint64_t size = 0;
};

/// How the file is cut into pages: the size of a page, and how many of its bytes the b-tree may use.
struct Layout {
    std::uint32_t pageSize = 0;
    std::uint32_t usable = 0;
};

/// The layout the file's header gives when it describes this very file: a page size that is a power of two, and as
/// many whole pages as the header counts (when its counter vouches for the count). Otherwise every page size, the
/// header's first, whether the file is a whole number of such pages or not, since it may have been cut short. The
/// reserved bytes, which our files never use, are tried as the header gives them and as none.
std::vector<Layout> LayoutsToTry(const RawFile& file) {
    std::array<std::uint8_t, kFileHeaderBytes> header{};
    const bool headerRead = file.Read(0, header);
    const Bytes bytes(header);
    const std::uint64_t sizeField = BigEndian(bytes.subspan(16, 2));
    const std::uint64_t statedSize = sizeField == 1 ? kLargestPage : sizeField;
    const std::uint64_t statedPages = BigEndian(bytes.subspan(28, 4));
    const bool pagesVouched = statedPages != 0 && BigEndian(bytes.subspan(24, 4)) == BigEndian(bytes.subspan(92, 4));
    const bool plausible =
        headerRead && std::has_single_bit(statedSize) && statedSize >= kSmallestPage && statedSize <= kLargestPage;
    const bool fits =
        plausible && file.Size() % statedSize == 0 && (!pagesVouched || statedPages * statedSize == file.Size());

    std::vector<std::uint32_t> sizes;
    if (plausible) sizes.push_back(static_cast<std::uint32_t>(statedSize));
    for (std::uint32_t size = kSmallestPage; size <= kLargestPage && !fits; size *= 2) {
        if (size != statedSize) sizes.push_back(size);
    }
    std::vector<Layout> layouts;
    for (const std::uint32_t size : sizes) {
        const std::uint32_t reserved = header[20];
        if (reserved != 0 && size - kLeastUsable >= reserved) layouts.push_back({size, size - reserved});
        layouts.push_back({size, size});
    }
    return layouts;
}

/// How many of a payload's bytes its leaf cell holds; the rest is on overflow pages.
std::uint64_t LocalBytes(std::uint64_t payload, std::uint32_t usable) {
    const std::uint64_t most = usable - 35;
    if (payload <= most) return payload;
    const std::uint64_t least = (usable - 12) * 32 / 255 - 23;
    const std::uint64_t local = least + (payload - least) % (usable - 4);
    return local <= most ? local : least;
}

/// One pass over every page of the file in one layout.
class LeafScan {
public:
    LeafScan(const RawFile& file, Layout layout, std::size_t longestPayload)
        : file(file),
          layout(layout),
          longestPayload(longestPayload),
          pageCount(static_cast<std::uint32_t>(
              std::min<std::uint64_t>(file.Size() / layout.pageSize, std::numeric_limits<std::uint32_t>::max()))),
          page(layout.usable),
          overflowPage(layout.usable) {}

    std::vector<LeafRecord> Records() {
        std::vector<LeafRecord> records;
        for (std::uint64_t number = 1; number <= pageCount; ++number) {
            ReadLeaf(static_cast<std::uint32_t>(number), records);
        }
        return records;
    }

private:
    bool ReadPage(std::uint32_t number, std::span<std::uint8_t> into) const {
        return file.Read(std::uint64_t{number - 1} * layout.pageSize, into);
    }

    void ReadLeaf(std::uint32_t number, std::vector<LeafRecord>& records) {
        const std::size_t start = number == 1 ? kFileHeaderBytes : 0;
        if (!ReadPage(number, page) || page[start] != kTableLeaf) return;
        const std::size_t cells = BigEndian(Bytes(page).subspan(start + 3, 2));
        const std::size_t firstCell = start + kLeafHeaderBytes + 2 * cells;
        if (firstCell > page.size()) return;
        taken.assign(page.size(), false);
        for (std::size_t pointer = start + kLeafHeaderBytes; pointer < firstCell; pointer += 2) {
            const std::size_t at = BigEndian(Bytes(page).subspan(pointer, 2));
            if (at < firstCell || at >= page.size()) continue;
            if (std::optional<LeafRecord> record = ReadCell(number, at)) records.push_back(std::move(*record));
        }
    }

    /// The cell at `at` of the leaf in `page`. No byte of a sound page belongs to two cells, so a cell that shares
    /// one with a cell read before it is damage. That also reads a cell once however many pointers name it, so a
    /// damaged pointer array can't multiply a long record.
    std::optional<LeafRecord> ReadCell(std::uint32_t number, std::size_t at) {
        std::size_t end = at;
        const std::optional<std::uint64_t> payloadBytes = Varint(page, end);
        const std::optional<std::uint64_t> rowid = Varint(page, end);
        if (!payloadBytes || !rowid || *payloadBytes > longestPayload) return std::nullopt;
        const std::uint64_t local = LocalBytes(*payloadBytes, layout.usable);
        const std::uint64_t spilled = *payloadBytes - local;
        const std::size_t cellEnd = end + local + (spilled != 0 ? 4 : 0);
        if (cellEnd > page.size() || std::any_of(taken.begin() + at, taken.begin() + cellEnd, std::identity{}))
            return std::nullopt;
        // Checked against the file before anything is made as long as the payload claims to be.
        const std::uint64_t overflowPages = spilled / (layout.usable - 4) + (spilled % (layout.usable - 4) != 0);
        if (overflowPages >= pageCount) return std::nullopt;

        payload.assign(page.begin() + end, page.begin() + end + local);
        if (spilled != 0 && !ReadOverflow(number, BigEndian(Bytes(page).subspan(end + local, 4)), *payloadBytes)) {
            return std::nullopt;
        }
        std::optional<std::vector<StoredCell>> columns = ReadColumns(payload);
        if (!columns) return std::nullopt;
        std::fill(taken.begin() + at, taken.begin() + cellEnd, true);
        return LeafRecord{number, static_cast<std::int64_t>(*rowid), std::move(*columns)};
    }

    /// Appends the overflow pages from `first` on to `payload` until it holds `payloadBytes`, which the file has been
    /// found long enough to hold. A chain that leaves the file, or comes back to a page it has been on, is damage.
    bool ReadOverflow(std::uint32_t leaf, std::uint32_t first, std::uint64_t payloadBytes) {
        chain.assign({leaf});
        for (std::uint32_t next = first; payload.size() < payloadBytes;) {
            const std::size_t bytes = std::min<std::uint64_t>(overflowPage.size() - 4, payloadBytes - payload.size());
            const std::span<std::uint8_t> read = std::span(overflowPage).first(4 + bytes);
            if (next == 0 || next > pageCount || !ReadPage(next, read)) return false;
            chain.push_back(next);
            next = static_cast<std::uint32_t>(BigEndian(read.first(4)));
            payload.insert(payload.end(), read.begin() + 4, read.end());
        }
        std::sort(chain.begin(), chain.end());
        return std::adjacent_find(chain.begin(), chain.end()) == chain.end();
    }

    const RawFile& file;
    const Layout layout;
    const std::size_t longestPayload;
    const std::uint32_t pageCount;
    std::vector<std::uint8_t> page;
    std::vector<std::uint8_t> overflowPage;
    std::vector<bool> taken;  // bytes of `page` that belong to a cell already read
    std::vector<std::uint8_t> payload;
    std::vector<std::uint32_t> chain;
};

}  // namespace

std::vector<LeafRecord> ReadLeafRecords(const std::filesystem::path& file, std::size_t longestPayload) {
    const RawFile raw(file);
    std::vector<LeafRecord> best;
    // The file's own layout reads the most: with smaller pages a leaf's cells lie past its end, with larger ones
    // every other leaf is missed, and with other reserved bytes a long record's overflow is cut in the wrong places.
    for (const Layout layout : LayoutsToTry(raw)) {
        std::vector<LeafRecord> records = LeafScan(raw, layout, longestPayload).Records();
        if (records.size() > best.size()) best = std::move(records);
    }
    return best;
}

}  // namespace Host
