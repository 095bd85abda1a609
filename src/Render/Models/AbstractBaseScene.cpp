#include "Render/Models/AbstractBaseScene.h"

namespace Render::Models {

AbstractBaseScene::AbstractBaseScene(SceneRecord record) : data(std::move(record)) { Init(); }

const AbstractBaseScene::JobList* AbstractBaseScene::ListNamed(std::string_view name) const {
    const JobList* lists[] = {&data.watch,        &data.before_create,  &data.created,
                              &data.before_mount, &data.mounted,        &data.before_update,
                              &data.updated,      &data.before_destroy, &data.destroyed};
    for (size_t i = 0; i < lifecycle.size(); ++i) {
        if (lifecycle[i] == name) return lists[i];
    }
    return nullptr;
}

// A "default" scene without a default job of its own moves on when the player
// clicks anywhere. The job goes into the list shared with the document, so a
// later model of the same scene finds it and adds no second one.
void AbstractBaseScene::Init() {
    if (data.type != "default") return;
    for (auto name : lifecycle) {
        for (const auto& job : Structs::Items(*ListNamed(name))) {
            if (job.forString == "default" && !Structs::IsBlank(job.type)) return;
        }
    }
    Structs::Game::Job click;
    click.type = "scene";
    click.forString = "default";
    click.eventName = "click";
    if (!data.mounted) data.mounted = Structs::MakeList<Structs::Game::Job>();
    data.mounted->push_back(std::move(click));
}

}  // namespace Render::Models
