#pragma once

#include <filesystem>

#include "services/gallery.h"

namespace StandIns {

/// A gallery whose albums are the subfolders of a folder.
class LocalGallery : public Services::Gallery {
public:
    Permission permission = Permission::Granted;
    /// What a request turns the permission into.
    Permission answer = Permission::Granted;
    bool failRequests = false;

    explicit LocalGallery(std::filesystem::path folder) : folder(std::move(folder)) {}

    Permission CheckPermission(Access, Media) const override { return permission; }
    void RequestPermission(Access access, Media media, std::function<void(Permission)> onAnswer) override;
    void SaveImage(std::string pngBytes, const std::string& album, const std::string& fileName,
                   OnSaved onSaved) override;

private:
    std::filesystem::path folder;
};

}  // namespace StandIns
