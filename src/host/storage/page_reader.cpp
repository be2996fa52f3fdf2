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
#include <unordered_map>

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

/// The bytes of a file, read where they are needed. A file that can't be opened reads as empty, and a read that fails
/// ends there, so a bad sector costs only what lies on it and past it in that read.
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

    /// How many bytes of `into` were read, from `offset` on: all of them, but at the end of the file or where a read
    /// fails.
    std::size_t Read(std::uint64_t offset, std::span<std::uint8_t> into) const {
        std::size_t done = 0;
        while (done < into.size()) {
            const ssize_t read =
                pread(descriptor, into.data() + done, into.size() - done, static_cast<off_t>(offset + done));
            if (read < 0 && errno == EINTR) continue;
            if (read <= 0) break;
            done += static_cast<std::size_t>(read);
        }
        return done;
    }

    bool ReadAll(std::uint64_t offset, std::span<std::uint8_t> into) const { return Read(offset, into) == into.size(); }

private:
    int descriptor;
    std::uint64_t size = 0;
};

bool IsPageSize(std::uint64_t size) {
    return std::has_single_bit(size) && size >= kSmallestPage && size <= kLargestPage;
}

/// The running checksum of a log, over its 32-bit words two at a time, in the order of bytes its header names.
class LogSum {
public:
    explicit LogSum(bool bigEndian) : bigEndian(bigEndian) {}

    void Add(Bytes bytes) {
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            first += Word(bytes.subspan(at, 4)) + second;
            second += Word(bytes.subspan(at + 4, 4)) + first;
        }
    }

    /// Whether `stored`, two big-endian words, holds the sum so far.
    bool Matches(Bytes stored) const {
        return BigEndian(stored.first(4)) == first && BigEndian(stored.subspan(4, 4)) == second;
    }

private:
    std::uint32_t Word(Bytes bytes) const {
        std::uint32_t word = 0;
        for (std::size_t at = 0; at < 4; ++at) word = word << 8 | bytes[bigEndian ? at : 3 - at];
        return word;
    }

    bool bigEndian;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
};

/// The log that the database keeps beside its file, as far as it was committed: the frames that follow its header
/// unbroken, each with the header's salts and the running checksum as the writer left them, up to the last that ends a
/// commit. A frame cut short, torn, or left over from before the log was begun again ends the log, and whatever was
/// written after the last commit before it adds nothing. A log that is missing, or damaged from its header on, holds
/// no page.
class Log {
public:
    explicit Log(const std::filesystem::path& file) : raw(file) { Recover(); }

    /// The size of the log's pages: 0 when its header doesn't hold.
    std::uint32_t PageSize() const { return pageSize; }

    /// The database's size in pages after the last commit.
    std::uint32_t Pages() const { return committedPages; }

    /// The pages that the log holds a committed version of.
    std::vector<std::uint32_t> PagesHeld() const {
        std::vector<std::uint32_t> pages;
        for (const auto& [page, frame] : frames) pages.push_back(page);
        return pages;
    }

    /// How many bytes of the latest committed version of `page` were read into `into`, from its start; nothing when
    /// the log holds none.
    std::optional<std::size_t> Read(std::uint32_t page, std::span<std::uint8_t> into) const {
        const auto frame = frames.find(page);
        if (frame == frames.end()) return std::nullopt;
        return raw.Read(frame->second, into);
    }

private:
    static constexpr std::uint32_t kMagic = 0x377F0682;  // its last bit set when the sums take words big-endian
    static constexpr std::uint32_t kFormat = 3007000;
    static constexpr std::size_t kHeaderBytes = 32;
    static constexpr std::size_t kFrameHeaderBytes = 24;

    void Recover() {
        std::array<std::uint8_t, kHeaderBytes> header{};
        if (!raw.ReadAll(0, header)) return;
        const Bytes head(header);
        const std::uint64_t magic = BigEndian(head.first(4));
        const std::uint64_t size = BigEndian(head.subspan(8, 4));
        if ((magic | 1) != (kMagic | 1) || BigEndian(head.subspan(4, 4)) != kFormat || !IsPageSize(size)) return;
        LogSum sum((magic & 1) != 0);
        sum.Add(head.first(24));
        if (!sum.Matches(head.subspan(24, 8))) return;
        pageSize = static_cast<std::uint32_t>(size);

        std::vector<std::uint8_t> frame(kFrameHeaderBytes + pageSize);
        std::vector<std::pair<std::uint32_t, std::uint64_t>> uncommitted;
        for (std::uint64_t at = kHeaderBytes; raw.ReadAll(at, frame); at += frame.size()) {
            const Bytes bytes(frame);
            const auto page = static_cast<std::uint32_t>(BigEndian(bytes.first(4)));
            if (page == 0 || !std::ranges::equal(bytes.subspan(8, 8), head.subspan(16, 8))) break;
            sum.Add(bytes.first(8));
            sum.Add(bytes.subspan(kFrameHeaderBytes));
            if (!sum.Matches(bytes.subspan(16, 8))) break;
            uncommitted.emplace_back(page, at + kFrameHeaderBytes);
            if (const std::uint64_t pages = BigEndian(bytes.subspan(4, 4)); pages != 0) {
                for (const auto& [written, from] : uncommitted) frames[written] = from;
                uncommitted.clear();
                committedPages = static_cast<std::uint32_t>(pages);
            }
        }
    }

    RawFile raw;
    std::uint32_t pageSize = 0;
    std::uint32_t committedPages = 0;
    std::unordered_map<std::uint32_t, std::uint64_t> frames;  // where each page's latest committed version begins
};

/// How the file is cut into pages: the size of a page, and how many of its bytes the b-tree may use.
struct Layout {
    std::uint32_t pageSize = 0;
    std::uint32_t usable = 0;
};

/// The layout the file's header gives when it describes this very file: a page size that is a power of two, and as
/// many whole pages as the header counts (when its counter vouches for the count). Otherwise every page size, the
/// header's first, whether the file is a whole number of such pages or not, since it may have been cut short. The page
/// size of a log whose header holds is tried too, next after the file's: it is as good evidence, and the only one left
/// when the first page is damaged. The reserved bytes, which our files never use, are tried as the header gives them
/// and as none.
std::vector<Layout> LayoutsToTry(const RawFile& file, std::uint32_t logPageSize) {
    std::array<std::uint8_t, kFileHeaderBytes> header{};
    const bool headerRead = file.ReadAll(0, header);
    const Bytes bytes(header);
    const std::uint64_t sizeField = BigEndian(bytes.subspan(16, 2));
    const std::uint64_t statedSize = sizeField == 1 ? kLargestPage : sizeField;
    const std::uint64_t statedPages = BigEndian(bytes.subspan(28, 4));
    const bool pagesVouched = statedPages != 0 && BigEndian(bytes.subspan(24, 4)) == BigEndian(bytes.subspan(92, 4));
    const bool plausible = headerRead && IsPageSize(statedSize);
    const bool fits =
        plausible && file.Size() % statedSize == 0 && (!pagesVouched || statedPages * statedSize == file.Size());

    std::vector<std::uint32_t> sizes;
    const auto consider = [&sizes](std::uint64_t size) {
        if (std::ranges::find(sizes, size) == sizes.end()) sizes.push_back(static_cast<std::uint32_t>(size));
    };
    if (plausible) consider(statedSize);
    if (logPageSize != 0) consider(logPageSize);
    for (std::uint32_t size = kSmallestPage; size <= kLargestPage && !fits; size *= 2) consider(size);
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

/// The pages in one layout, each in its latest committed version: from the log, when it holds one and its pages are
/// of this size, else from the file. A last page that the file holds only the start of counts, and reads as far as
/// it goes. The pages that hold bytes are the file's, then those past its end that the log holds: a log's count of
/// pages, which may be far larger, costs nothing for the pages that no one holds.
class PageSource {
public:
    PageSource(const RawFile& file, const Log& log, Layout layout)
        : file(file), log(log.PageSize() == layout.pageSize ? &log : nullptr), pageSize(layout.pageSize) {
        const std::uint64_t pages = file.Size() / pageSize + (file.Size() % pageSize != 0);
        filePages =
            static_cast<std::uint32_t>(std::min<std::uint64_t>(pages, std::numeric_limits<std::uint32_t>::max()));
        count = filePages;
        if (!this->log) return;
        count = std::max(filePages, log.Pages());
        for (const std::uint32_t page : log.PagesHeld()) {
            if (page > filePages && page <= count) beyond.push_back(page);
        }
        std::ranges::sort(beyond);
    }

    /// How many pages the database has.
    std::uint32_t Count() const { return count; }

    /// How many pages hold bytes, and the number of each.
    std::size_t Held() const { return filePages + beyond.size(); }
    std::uint32_t Number(std::size_t index) const {
        return index < filePages ? static_cast<std::uint32_t>(index + 1) : beyond[index - filePages];
    }

    /// Where page `number` is among those that hold bytes, if it is.
    std::optional<std::size_t> Index(std::uint32_t number) const {
        if (number == 0 || number > count) return std::nullopt;
        if (number <= filePages) return number - 1;
        const auto found = std::ranges::lower_bound(beyond, number);
        if (found == beyond.end() || *found != number) return std::nullopt;
        return filePages + static_cast<std::size_t>(found - beyond.begin());
    }

    /// How many bytes of page `number` were read into `into`, from its start.
    std::size_t Read(std::uint32_t number, std::span<std::uint8_t> into) const {
        if (log) {
            if (const std::optional<std::size_t> read = log->Read(number, into)) return *read;
        }
        return file.Read(std::uint64_t{number - 1} * pageSize, into);
    }

private:
    const RawFile& file;
    const Log* log;
    std::uint32_t pageSize;
    std::uint32_t filePages = 0;
    std::uint32_t count = 0;
    std::vector<std::uint32_t> beyond;  // pages past the end of the file that the log holds, in order
};

/// One pass over every page in one layout. Its work and what it keeps grow with the file and its log alone, whatever
/// their bytes say: each page is read once as a leaf and by a few overflow chains at most, each byte of a leaf is read
/// in one cell at most, and each overflow page gives its bytes to one record at most.
class LeafScan {
public:
    LeafScan(const PageSource& pages, Layout layout, std::size_t longestPayload)
        : pages(pages),
          layout(layout),
          longestPayload(longestPayload),
          page(layout.usable),
          overflowPage(layout.usable),
          uses(pages.Held()) {}

    std::vector<LeafRecord> Records() {
        std::vector<LeafRecord> records;
        for (std::size_t index = 0; index < pages.Held(); ++index) ReadLeaf(pages.Number(index), records);
        return records;
    }

private:
    /// No page of a sound file is on two chains, so more chains than this through one page are damage.
    static constexpr std::uint8_t kMostChains = 4;

    /// How a page has served as overflow in this scan.
    struct Use {
        std::uint32_t lastChain = 0;  // the last chain that came to it
        std::uint8_t chains = 0;      // how many chains have read it
        bool taken = false;           // it gave its bytes to a record
    };

    /// The cells of a leaf, in the order in which they lie on the page. No byte of a sound page belongs to two cells,
    /// so a cell that begins among the bytes of one tried before it, whether that one read or not, is damage: a cell is
    /// read once however many pointers name it, and a leaf's pointers can't make its bytes read more than once.
    void ReadLeaf(std::uint32_t number, std::vector<LeafRecord>& records) {
        const std::size_t start = number == 1 ? kFileHeaderBytes : 0;
        const Bytes leaf = Bytes(page).first(pages.Read(number, page));
        if (leaf.size() < start + kLeafHeaderBytes || leaf[start] != kTableLeaf) return;
        const std::size_t cells = BigEndian(leaf.subspan(start + 3, 2));
        const std::size_t firstCell = start + kLeafHeaderBytes + 2 * cells;
        if (firstCell > page.size()) return;
        starts.clear();
        for (std::size_t pointer = start + kLeafHeaderBytes; pointer < firstCell && pointer + 2 <= leaf.size();
             pointer += 2) {
            const std::size_t at = BigEndian(leaf.subspan(pointer, 2));
            if (at >= firstCell && at < leaf.size()) starts.push_back(at);
        }
        std::ranges::sort(starts);
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
        std::size_t triedTo = 0;
        for (const std::size_t at : starts) {
            if (at < triedTo) continue;
            if (std::optional<LeafRecord> record = ReadCell(number, leaf, at, triedTo)) {
                records.push_back(std::move(*record));
            }
        }
    }

    /// The cell at `at` of `leaf`, which must lie wholly in the bytes read of it. Once the cell is known to fit, it is
    /// tried, and `triedTo` moves past it.
    std::optional<LeafRecord> ReadCell(std::uint32_t number, Bytes leaf, std::size_t at, std::size_t& triedTo) {
        std::size_t end = at;
        const std::optional<std::uint64_t> payloadBytes = Varint(leaf, end);
        const std::optional<std::uint64_t> rowid = Varint(leaf, end);
        if (!payloadBytes || !rowid || *payloadBytes > longestPayload) return std::nullopt;
        const std::uint64_t local = LocalBytes(*payloadBytes, layout.usable);
        const std::uint64_t spilled = *payloadBytes - local;
        const std::size_t cellEnd = end + local + (spilled != 0 ? 4 : 0);
        // Checked against the file before anything is made as long as the payload claims to be.
        const std::uint64_t overflowPages = spilled / (layout.usable - 4) + (spilled % (layout.usable - 4) != 0);
        if (cellEnd > leaf.size() || overflowPages >= pages.Count()) return std::nullopt;
        triedTo = cellEnd;

        payload.assign(leaf.begin() + static_cast<std::ptrdiff_t>(end),
                       leaf.begin() + static_cast<std::ptrdiff_t>(end + local));
        chain.clear();
        if (spilled != 0 && !ReadOverflow(number, BigEndian(leaf.subspan(end + local, 4)), *payloadBytes)) {
            return std::nullopt;
        }
        std::optional<std::vector<StoredCell>> columns = ReadColumns(payload);
        if (!columns) return std::nullopt;
        for (const std::size_t overflow : chain) uses[overflow].taken = true;
        return LeafRecord{number, static_cast<std::int64_t>(*rowid), std::move(*columns)};
    }

    /// Appends the overflow pages from `first` on to `payload` until it holds `payloadBytes`, which the file has been
    /// found long enough to hold, and lists them in `chain`. A chain is damage, found at the page where it goes wrong,
    /// when it leaves the file, comes back to a page it has been on, or comes to a page that gave its bytes to another
    /// record or that several chains have read already: no page of a sound file is on two.
    bool ReadOverflow(std::uint32_t leaf, std::uint32_t first, std::uint64_t payloadBytes) {
        ++chainNumber;
        uses[*pages.Index(leaf)].lastChain = chainNumber;
        for (std::uint32_t next = first; payload.size() < payloadBytes;) {
            const std::optional<std::size_t> index = pages.Index(next);
            if (!index) return false;
            Use& use = uses[*index];
            if (use.lastChain == chainNumber || use.taken || use.chains == kMostChains) return false;
            use.lastChain = chainNumber;
            ++use.chains;
            const std::size_t bytes = std::min<std::uint64_t>(overflowPage.size() - 4, payloadBytes - payload.size());
            const std::span<std::uint8_t> read = std::span(overflowPage).first(4 + bytes);
            if (pages.Read(next, read) != read.size()) return false;
            chain.push_back(*index);
            next = static_cast<std::uint32_t>(BigEndian(read.first(4)));
            payload.insert(payload.end(), read.begin() + 4, read.end());
        }
        return true;
    }

    const PageSource& pages;
    const Layout layout;
    const std::size_t longestPayload;
    std::vector<std::uint8_t> page;
    std::vector<std::uint8_t> overflowPage;
    std::vector<Use> uses;  // by index among the pages that hold bytes
    std::uint32_t chainNumber = 0;
    std::vector<std::size_t> starts;
    std::vector<std::uint8_t> payload;
    std::vector<std::size_t> chain;  // the indexes of the overflow pages of the cell being read
};

}  // namespace

std::vector<LeafRecord> ReadLeafRecords(const std::filesystem::path& file, std::size_t longestPayload) {
    const RawFile raw(file);
    const Log log(std::filesystem::path(file) += "-wal");
    std::vector<LeafRecord> best;
    // The file's own layout reads the most: with smaller pages a leaf's cells lie past its end, with larger ones
    // every other leaf is missed, and with other reserved bytes a long record's overflow is cut in the wrong places.
    for (const Layout layout : LayoutsToTry(raw, log.PageSize())) {
        const PageSource pages(raw, log, layout);
        std::vector<LeafRecord> records = LeafScan(pages, layout, longestPayload).Records();
        if (records.size() > best.size()) best = std::move(records);
    }
    return best;
}

}  // namespace Host
