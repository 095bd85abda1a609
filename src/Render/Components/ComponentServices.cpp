/*
 * Tracks the newest installed services through one pointer and falls back to a set with empty
 * entries.
 */
#include "Render/Components/ComponentServices.h"

namespace Render::Components {

namespace {

const ComponentServices* installed = nullptr;

}  // namespace

const ComponentServices& ComponentServices::Installed() {
    static const ComponentServices none;
    return installed ? *installed : none;
}

ComponentServices::Installation::Installation(ComponentServices services) : services_(std::move(services)) {
    // Points into this object, which therefore must not move while installed.
    installed = &services_;
}

ComponentServices::Installation::~Installation() {
    if (installed == &services_) installed = nullptr;
}

}  // namespace Render::Components
