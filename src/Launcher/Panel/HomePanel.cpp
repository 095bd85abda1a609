/*
 * Builds the home page from the storefront's configuration and answers the screen's menu. The
 * first OnShown starts Init, which fetches the configuration, reads the whole list as
 * GameDataRoot, then makes a section object for each enabled kind and hands it to AddSection,
 * which starts that section's own loading. Balance and avatar are kept as copies, and userChanged
 * is emitted only when a fresh value differs from its copy. Opening a store and logging out switch
 * screens through the panel manager.
 */
#include "Launcher/Panel/HomePanel.h"

#include "Launcher/Shared/Session.h"

#include <algorithm>

#include "Core/Log.h"
#include "Core/ScopeExit.h"
#include "Launcher/Panel/HomeSection.h"
#include "Launcher/Panel/PanelManager.h"
#include "Launcher/Panel/ProfilePanel.h"
#include "Launcher/Panel/StorePanel.h"
#include "Platform/Storage/Stores.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Panel {

using Render::Apis::MobileRequest;
using Render::Utils::JSON;
using Render::View::CommonUtilities;
using Render::View::SignedInUser;
using Shared::Q;

namespace {

bool Contains(const Render::Structs::Text& key, std::string_view word) {
    return key.Str().find(word) != std::string::npos;
}

// Joins the steps with dots. No dot is added while the path is still empty, so an empty first step
// disappears: "", "list", "2", "condition" gives "list.2.condition".
std::string Path(std::initializer_list<std::string> steps) {
    std::string path;
    for (const auto& step : steps) path += (path.empty() ? "" : ".") + step;
    return path;
}

/// The raw conditions of the entries that are not fixed stores, in order.
std::vector<Core::Json> Conditions(const Core::Json& raw, const std::vector<UI_GameData>& entries,
                                   const std::string& prefix, bool exact) {
    std::vector<Core::Json> conditions;
    for (size_t k = 0; k < entries.size(); ++k) {
        const auto& type = entries[k].type;
        // Classify tabs pass exact and need the whole type to be "default"; showcases accept it
        // anywhere in the type. A type such as "default-wide" is therefore a fixed store in a
        // showcase but a condition entry in a tab.
        const bool fixed = exact ? type == "default" : Contains(type, "default");
        if (fixed) continue;
        // The index k must count the fixed entries too, because it addresses the raw list. With
        // the types "default" and "condition", the one result comes from "list.1.condition".
        const Core::Json& condition = JSON::JObjectGet(raw, Path({prefix, "list", std::to_string(k), "condition"}));
        if (type == "condition") {
            // A showcase names its condition as a warning; a classify tab says how it was read.
            if (!exact) Core::Log::Warning(JSON::Stringify(condition));
            const auto form = ClassifyCondition(condition);
            if (form == ConditionForm::Neither) {
                Core::Log::Info("a condition of neither form: " + condition.dump());
            } else if (exact) {
                Core::Log::Info(form == ConditionForm::Int ? "CREATED CONDITION_INT" : "CREATED CONDITION_stringArr");
            }
        }
        // The form found above affects only the log. Each entry that is not fixed adds one element
        // here, whatever its type or form, so the result follows the order of those entries.
        conditions.push_back(condition);
    }
    return conditions;
}

}  // namespace

HomePanel::HomePanel(QQuickItem* parent) : Panel(parent) {}

// Tasks started by this panel use its members, so they are cancelled before the members are
// destroyed.
HomePanel::~HomePanel() { CancelTasks(); }

QVariantList HomePanel::Sections() const {
    QVariantList list;
    for (HomeSection* section : sections_) list << QVariant::fromValue<QObject*>(section);
    return list;
}

std::string HomePanel::PageNamespace() {
    return CommonUtilities::ENV.Platform.classifyDomain.Str() + "/configuration/pages/index";
}

void HomePanel::OnShown() {
    Core::Log::Debug("HomePanel shown");
    RefreshBalance();
    if (!inited_) {
        // Set before the task starts, so that showing the panel again during the fetch does not
        // build the page twice.
        inited_ = true;
        Spawn(Init(), "the home page");
        Core::Log::Info("HomePanel Start. Balance: " + balance_.toStdString());
    }
}

void HomePanel::OnSignedIn() {
    RefreshBalance();
    UpdateProfileAvatar();
}

void HomePanel::RefreshBalance() {
    const QString balance = PlainNumber(SignedInUser::UserBalance());
    if (balance == balance_) return;
    balance_ = balance;
    emit userChanged();
}

void HomePanel::AddSection(HomeSection* section) {
    // The vector does not own the section: HomeSection's constructor makes this panel its QObject
    // parent, which deletes it. No signal is sent here, because Init announces the whole list
    // once.
    sections_.push_back(section);
    // Its content loads at once; the page does not wait for it.
    Spawn(section->CreateContext(), "the home section " + section->Kind().toStdString());
}

Core::Task<void> HomePanel::Init() {
    const std::string name = PageNamespace();
    Core::Log::Info(name);
    const Core::Json reply = co_await MobileRequest::FindCalssify(name);
    Core::Log::Debug([&] { return JSON::Stringify(reply); });
    // This refers into reply, as do list and raw below, so reply has to stay alive until the build
    // ends.
    const Core::Json& page = JSON::JObjectGet(reply, "data.findClassify.list[0].value");
    Core::Log::Debug([&] { return JSON::Stringify(page); });
    Core::Log::Debug(
        [&] { return "seo " + JSON::Stringify(JSON::Get(page, "seo") ? *JSON::Get(page, "seo") : Core::Json()); });
    const Core::Json* list = JSON::Get(page, "list");
    // This throw and the reading of the roots come before the scope exit is set up, so a failure
    // here adds no section and emits no sectionsChanged. An empty array passes and gives a page
    // without sections.
    if (!list || !list->is_array()) throw std::runtime_error("the home page configuration has no list");
    Core::Log::Info("sections: " + std::to_string(list->size()));

    // Every section is read before the first is built: one unreadable section stops the page.
    std::vector<GameDataRoot> roots;
    for (const auto& element : *list) roots.push_back(Render::Structs::FromJson<GameDataRoot>(element));

    // A section that cannot be read as its kind ends the page there; those built before
    // it stay and show their content.
    Core::ScopeExit announce{[this] { emit sectionsChanged(); }};
    for (size_t i = 0; i < roots.size(); ++i) {
        const GameDataRoot& root = roots[i];
        // The typed root and the raw element share the index i. The root decides the kind, while
        // the raw JSON still holds what GameDataRoot has no field for, such as the section's name
        // and the entries' conditions.
        const Core::Json& raw = (*list)[i];
        Core::Log::Info("section " + root.key.Str());
        // The first word that matches with its flag on decides, so the order of these tests
        // matters. A key "classify-banner" makes a classify section, and a banner only if
        // showClassify_ is off. A key that passes no test is skipped.
        if (Contains(root.key, "carousel") && showCarousel_) {
            AddSection(new BannerSection(this, SectionKind::Carousel, root));
        } else if (Contains(root.key, "showcase") && showShowcase_) {
            const auto entries = Render::Structs::Items(root.list);
            // A showcase is handled as a section with one unnamed tab. Its entries lie directly in
            // the section's own list, hence the empty prefix.
            ShowcaseSection::Tab tab{QString(), entries, Conditions(raw, entries, "", false)};
            const Core::Json* label = JSON::Get(raw, "name");
            AddSection(new ShowcaseSection(this, SectionKind::Showcase, root.sortOrder,
                                           label && label->is_string() ? Q(label->get<std::string>()) : QString(),
                                           {std::move(tab)}));
        } else if (Contains(root.key, "classify") && showClassify_) {
            // The element is read again because a classify list holds tabs, each with its own list
            // of entries, where GameDataRoot expects the entries themselves.
            const auto record = Render::Structs::FromJson<GameDataRoot_Classify>(raw);
            std::vector<ShowcaseSection::Tab> tabs;
            const auto& buttons = Render::Structs::Items(record.list);
            for (size_t t = 0; t < buttons.size(); ++t) {
                const auto entries = Render::Structs::Items(buttons[t].list);
                // The prefix leads to the tab: for the second one it is "list.1", so the condition
                // of its first entry is read from "list.1.list.0.condition".
                tabs.push_back({Q(buttons[t].name.Str()), entries,
                                Conditions(raw, entries, Path({"list", std::to_string(t)}), true)});
            }
            AddSection(new ShowcaseSection(this, SectionKind::Classify, record.sortOrder, Q(record.name.Str()),
                                           std::move(tabs)));
        } else if (Contains(root.key, "log") && showLog_) {
            AddSection(new LogSection(this, Render::Structs::FromJson<GameDataRoot_Log>(raw)));
        } else if (Contains(root.key, "banner") && showBanner_) {
            AddSection(new BannerSection(this, SectionKind::Banner, root));
        }
    }
    // Sorting happens before the scope exit emits sectionsChanged, so QML reads the final order.
    // Being stable, it turns the sort orders 20, 10, 10 into the two tens in configuration order,
    // then the 20.
    std::stable_sort(sections_.begin(), sections_.end(),
                     [](HomeSection* a, HomeSection* b) { return a->SortOrder() < b->SortOrder(); });
    UpdateProfileAvatar();
    Core::Log::Info("called init");
}

void HomePanel::UpdateProfileAvatar() {
    auto* profile = Manager() ? qobject_cast<ProfilePanel*>(Manager()->ProfilePanel()) : nullptr;
    // Without a manager or a profile panel the address becomes empty, which also clears an avatar
    // shown before.
    const QString url = profile ? profile->AvatarUrl() : QString();
    if (url == avatarUrl_) return;
    avatarUrl_ = url;
    emit userChanged();
}

void HomePanel::ShowSwitch() {
    tooltipShown_ = !tooltipShown_;
    emit tooltipShownChanged();
}

void HomePanel::HideTooltip() {
    if (!tooltipShown_) return;
    tooltipShown_ = false;
    emit tooltipShownChanged();
}

void HomePanel::ShowLanguageOptionPopup() {
    HideTooltip();
    // The popup is held by a QPointer, which becomes null when the popup is destroyed, so this
    // covers both a popup that was not set and one that is gone.
    if (languageOptionPopup_) languageOptionPopup_->Show();
}

void HomePanel::Logout() {
    // The screens are made afresh once this click has been handled.
    Launcher::Shared::Logout();
    HideTooltip();
    if (Manager()) Manager()->ShowPanel(Manager()->LoginPanel());
}

void HomePanel::OpenStore(const StoreEntry& store) {
    if (!Manager()) return;
    auto* page = qobject_cast<StorePanel*>(Manager()->StorePanel());
    // Both checks come before ShowPanel, so when the store page cannot be reached the home page
    // stays on screen.
    if (!page) return;
    Manager()->ShowPanel(page);
    page->OpenFrom(store, this, true);
}

}  // namespace Launcher::Panel
