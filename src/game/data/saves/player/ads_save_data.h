#pragma once

#include "game/data/saves/save_module.h"

namespace Mosaiq {

class AdsSaveData final : public SaveModule {
public:
    static constexpr auto KEY = "AdsSaveData";

    AdsSaveData() : SaveModule(KEY) {}

    /// The app-open ad has not had its first chance yet.
    bool IsFirstShowAOA() const { return ifsaoa; }
    /// Does not save.
    void SetIsFirstShowAOA(bool value) { ifsaoa = value; }

    void CreateData() override { ifsaoa = true; }
    /// A reset of the account keeps the flag.
    void EaseData() override {}

private:
    void Read(const JsonReader& in) override { in.ReadIfPresent("ifsaoa", ifsaoa); }
    void Write(const JsonWriter& out) const override { out.Write("ifsaoa", ifsaoa); }

    bool ifsaoa = true;
};

}  // namespace Mosaiq
