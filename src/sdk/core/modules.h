#pragma once

#include "sdk/sequences/steps.h"

namespace Vantor {

/// Something that the SDK's start-up creates and keeps.
class IVMainInit {
public:
    virtual ~IVMainInit() = default;
};

/// Has the first word when the game continues and the last when it stops.
class IVEssential : public virtual IVMainInit {
public:
    virtual void OnPreContinue() = 0;
    virtual void OnPostStop() = 0;
};

/// Has start-up work, which runs to its end before the next initialiser's begins.
class IVInit : public virtual IVMainInit {
public:
    virtual Steps Init() = 0;
};

}  // namespace Vantor
