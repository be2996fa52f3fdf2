#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/storage/v_file.h"

namespace Vantor {

/// A text file that one damaged byte costs nothing, a cut or a flipped bit, wherever it falls. Each save writes the
/// text twice: to the file, as older versions wrote and still read it, and to a copy beside it, "NAME.copy.txt", whose
/// first line is the text's checksum. A checksum and not a parse decides, since damage can leave a text that still
/// reads (a count of 80 turned into 81). A load takes the copy where its checksum holds and it reads, and otherwise
/// the file as it always did: a file from before the copy was kept reads as it did. What is not taken is logged and
/// kept aside. Saving and loading never throw.
class VCheckedFile {
public:
    /// `fileName` without ".txt".
    explicit VCheckedFile(const std::string& fileName) : file(fileName), copy(fileName + ".copy") {}

    /// The copy first: a save cut short between the two leaves the newer text in the copy, which a load prefers. A
    /// copy that can't be written is removed, if it is a file, and the file is saved all the same. False when a write
    /// fails, which is logged.
    bool Save(std::string_view text) const;
    template <class T>
    bool SaveJson(const T& data) const {
        return Save(JsonText::Write(data));
    }

    /// Nothing on a first run, or when no text reads.
    template <class T>
    std::optional<T> Load() const {
        std::optional<T> data;
        if (ReadCopy([&](std::string_view text) { data = JsonText::Read<T>(text); })) return data;
        data = file.Load<T>();
        if (!data) file.KeepAside("can't be read");
        return data;
    }

    /// For tests: runs between the two writes of each save, where a kill leaves the files as they are then.
    static inline std::function<void()> betweenWrites;

private:
    /// Gives `read`, which throws on a text that is not of its type, the copy's text if its checksum holds. True if
    /// `read` took it: then a file with another text is kept aside, since it is damaged or older than the copy.
    bool ReadCopy(const std::function<void(std::string_view)>& read) const;

    VFile file;
    VFile copy;
};

}  // namespace Vantor
