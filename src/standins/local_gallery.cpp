/*
 * Imitates a device's photo gallery with a plain folder. Permission requests get a preset answer,
 * images are written on a worker, and both report back on the main thread.
 */
#include "standins/local_gallery.h"

#include <stdexcept>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"

namespace StandIns {

void LocalGallery::RequestPermission(Access, Media, std::function<void(Permission)> onAnswer) {
    // Throws inside the call, so onAnswer is never called and the permission stays as it was.
    if (failRequests) throw std::runtime_error("The gallery's permission can't be asked for");
    permission = answer;
    Engine::Workers::PostToMainThread(std::bind_front(std::move(onAnswer), permission));
}

void LocalGallery::SaveImage(std::string pngBytes, const std::string& album, const std::string& fileName,
                             OnSaved onSaved) {
    // The task owns the bytes, the full path and the callback, and doesn't capture the gallery, so
    // it can finish after the gallery is gone.
    Engine::Workers::Run([bytes = std::move(pngBytes), file = folder / album / fileName, onSaved = std::move(onSaved)] {
        bool saved = false;
        try {
            Engine::Files::Write(file, bytes);
            saved = true;
        } catch (const std::exception& error) {
            Engine::Log::Error(error.what());
        }
        // Runs after a failure as well: the caller then gets false with the path that was tried,
        // and the reason is only in the log.
        Engine::Workers::PostToMainThread(std::bind_front(onSaved, saved, file.string()));
    });
}

}  // namespace StandIns
