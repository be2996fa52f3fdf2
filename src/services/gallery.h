#pragma once

#include <functional>
#include <string>

namespace Services {

/// The device's photo gallery. Main thread only, and so are its answers, which come in a later frame.
class Gallery {
public:
    enum class Access { Read, Write };
    enum class Media { Image, Video };
    enum class Permission { Denied, Granted, ShouldAsk };

    using OnSaved = std::function<void(bool success, const std::string& path)>;

    virtual ~Gallery() = default;

    virtual Permission CheckPermission(Access access, Media media) const = 0;
    /// Throws when the system can't ask.
    virtual void RequestPermission(Access access, Media media, std::function<void(Permission)> onAnswer) = 0;
    virtual void SaveImage(std::string pngBytes, const std::string& album, const std::string& fileName,
                           OnSaved onSaved) = 0;
};

}  // namespace Services
