#include "host/storage/page_reader.h"

#include <gmock/gmock.h>

#include <fstream>
#include <tuple>

#include "engine/core/files.h"
#include "host/page_reader_support.h"
#include "support/temp_folder.h"

namespace Host::PageTests {
namespace {

namespace Files = Engine::Files;
using namespace std::string_literals;

/// How many bytes of text the records hold.
std::size_t TextBytes(const std::vector<LeafRecord>& records) {
    std::size_t bytes = 0;
    for (const LeafRecord& record : records) {
        for (const StoredCell& cell : record.columns) {
            if (const auto* text = std::get_if<std::string>(&cell)) bytes += text->size();
        }
    }
    return bytes;
}

/// How many bytes this process has read from files so far, as the system counts them.
std::uint64_t BytesRead() {
    std::ifstream counts("/proc/self/io");
    for (std::string name; counts >> name;) {
        std::uint64_t count = 0;
        counts >> count;
        if (name == "rchar:") return count;
    }
    ADD_FAILURE() << "No count of the bytes read";
    return 0;
}

/// A file of small pages made byte by byte, whose header gives its page size and its number of pages.
class MadeFile {
public:
    static constexpr std::uint32_t kPageSize = 512;
    // What a cell whose payload spills keeps on its leaf, when the rest fills its overflow pages.
    static constexpr std::size_t kLeastLocal = 39;

    explicit MadeFile(std::uint32_t pages) : bytes(std::size_t{pages} * kPageSize, '\0') {
        Set(1, 16, BigEndian(kPageSize, 2));
        Set(1, 28, BigEndian(pages, 4));
    }

    void Set(std::uint32_t page, std::size_t offset, std::string_view with) {
        bytes.replace(std::size_t{page - 1} * kPageSize + offset, with.size(), with);
    }

    /// Makes `page` a table leaf with `cells` at its end, and as many pointers as it has room for, the i-th naming
    /// cell i modulo their number; or only one for each cell.
    void Leaf(std::uint32_t page, const std::vector<std::string>& cells, bool fillPointers) {
        const std::size_t start = page == 1 ? 100 : 0;
        std::size_t end = kPageSize;
        std::vector<std::size_t> offsets;
        for (const std::string& cell : cells) {
            end -= cell.size();
            Set(page, end, cell);
            offsets.push_back(end);
        }
        const std::size_t pointers = fillPointers ? (end - start - 8) / 2 : cells.size();
        Set(page, start, "\x0D"s);
        Set(page, start + 3, BigEndian(static_cast<std::uint32_t>(pointers), 2));
        for (std::size_t pointer = 0; pointer < pointers; ++pointer) {
            Set(page, start + 8 + 2 * pointer,
                BigEndian(static_cast<std::uint32_t>(offsets[pointer % offsets.size()]), 2));
        }
    }

    /// A cell whose payload begins with `local` and goes on over `overflowPages` whole pages from `overflow` on.
    static std::string Cell(std::int64_t rowid, const std::string& local, std::uint32_t overflow,
                            std::uint32_t overflowPages) {
        EXPECT_EQ(local.size(), kLeastLocal);
        return Varint(kLeastLocal + std::uint64_t{overflowPages} * (kPageSize - 4)) +
               Varint(static_cast<std::uint64_t>(rowid)) + local + BigEndian(overflow, 4);
    }

    std::string bytes;
};

/// A log of pages of `pageSize` bytes whose frames, each a page number, the database's size after it and the page's
/// bytes, all hold as a writer leaves them.
std::string MadeLog(std::uint32_t pageSize,
                    const std::vector<std::tuple<std::uint32_t, std::uint32_t, std::string>>& frames) {
    std::uint32_t sums[2] = {0, 0};
    const auto add = [&sums](std::string_view bytes) {
        const auto word = [&](std::size_t at) {
            std::uint32_t value = 0;
            for (std::size_t byte = 4; byte-- > 0;) value = value << 8 | static_cast<std::uint8_t>(bytes[at + byte]);
            return value;
        };
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            sums[0] += word(at) + sums[1];
            sums[1] += word(at + 4) + sums[0];
        }
        return BigEndian(sums[0], 4) + BigEndian(sums[1], 4);
    };
    const std::string salts = "saltSALT";
    std::string log =
        BigEndian(0x377F0682, 4) + BigEndian(3007000, 4) + BigEndian(pageSize, 4) + BigEndian(0, 4) + salts;
    log += add(log);
    for (const auto& [page, pages, bytes] : frames) {
        const std::string head = BigEndian(page, 4) + BigEndian(pages, 4);
        const std::string sum = (add(head), add(bytes));
        log.append(head).append(salts).append(sum).append(bytes);
    }
    return log;
}

TEST(PageReaderHostileTest, ReadsAFileAFewTimesAtMostAndGivesNoMoreThanItHolds) {
    constexpr std::uint32_t kPages = 64;
    constexpr std::uint32_t kLastLeaf = kPages / 2;
    // Every pointer of every leaf of the first half names its one cell, whose payload claims more than the overflow
    // chain through the second half holds, since its last page names itself.
    MadeFile cycle(kPages);
    for (std::uint32_t page = 1; page <= kLastLeaf; ++page) {
        cycle.Leaf(page, {MadeFile::Cell(1, std::string(MadeFile::kLeastLocal, '\0'), kLastLeaf + 1, kPages - 4)},
                   true);
    }
    for (std::uint32_t page = kLastLeaf + 1; page <= kPages; ++page) {
        cycle.Set(page, 0, BigEndian(page < kPages ? page + 1 : page, 4));
    }
    // The cells of the leaves of the first half all share one overflow chain through the second half, and each holds
    // a record of a key and a text as long as that.
    MadeFile shared(kPages);
    const std::uint32_t chain = kPages - kLastLeaf;
    const std::size_t text = MadeFile::kLeastLocal + std::size_t{chain} * (MadeFile::kPageSize - 4) - 10;
    const std::string record = "\x05\x17"s + Varint(13 + 2 * text) + "key.0" + std::string(29, 'v');
    for (std::int64_t rowid = 1, page = 1; page <= kLastLeaf; ++page) {
        std::vector<std::string> cells;
        for (std::size_t room = MadeFile::kPageSize - 8 - (page == 1 ? 100 : 0); room >= 50; room -= 50) {
            cells.push_back(MadeFile::Cell(rowid++, record, kLastLeaf + 1, chain));
        }
        shared.Leaf(static_cast<std::uint32_t>(page), cells, false);
    }
    for (std::uint32_t page = kLastLeaf + 1; page <= kPages; ++page) {
        shared.Set(page, 0, BigEndian(page < kPages ? page + 1 : 0, 4) + std::string(MadeFile::kPageSize - 4, 'v'));
    }

    // Beside a file of one empty leaf, a log whose one commit makes the database as long as it can be, and holds its
    // last page: a leaf of one record.
    MadeFile alone(2);
    alone.Leaf(1, {}, false);
    alone.Leaf(2, {Varint(7) + Varint(1) + "\x02\x17" + "far.0"}, false);
    constexpr std::uint32_t kLastPage = std::numeric_limits<std::uint32_t>::max();
    const std::string farLog =
        MadeLog(MadeFile::kPageSize, {{kLastPage, kLastPage, alone.bytes.substr(MadeFile::kPageSize)}});
    alone.bytes.resize(MadeFile::kPageSize);

    Testing::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "prefs.db";
    const std::filesystem::path log = folder.Path() / "prefs.db-wal";
    struct Case {
        const char* shape;
        std::string file;
        std::string log;
    };
    for (const auto& [shape, bytes, logBytes] : {Case{"cycle", cycle.bytes, ""},
                                                 {"shared", shared.bytes, ""},
                                                 {"a log far past the file", alone.bytes, farLog}}) {
        Files::Write(file, bytes);
        Files::Write(log, logBytes);
        const std::uint64_t before = BytesRead();
        const std::vector<LeafRecord> read = ReadLeafRecords(file, kAnyLength);
        // Each page once as a leaf, and by four overflow chains at most; the log once more as it is checked.
        EXPECT_LE(BytesRead() - before, 5 * (bytes.size() + logBytes.size())) << shape;
        EXPECT_LE(TextBytes(read), bytes.size() + logBytes.size()) << shape;
        if (!logBytes.empty()) {
            EXPECT_THAT(read, testing::ElementsAre(testing::Field(&LeafRecord::page, kLastPage))) << shape;
        }
    }
}

}  // namespace
}  // namespace Host::PageTests
