#pragma once
// The panel family's home screen.
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <string>
#include <vector>

#include "Core/Task.h"
#include "Launcher/Panel/Panel.h"
#include "Launcher/Panel/StoreEntry.h"
#include "Launcher/Shared/LanguagePopups.h"

namespace Launcher::Panel {

class HomeSection;

/// The home screen: the user's balance and avatar, a menu (language, logout) and the
/// page of sections that the storefront publishes as its home page configuration. The
/// page is fetched once, the first time the panel is shown; each section then fetches
/// its own content. The sections are listed in ascending "sortOrder" (equal ones in
/// configuration order), which is the order the QML stacks them in.
///
/// A configuration that cannot be fetched or read builds nothing (logged); a section
/// that fails shows what it had. Sections of a kind whose flag is off are skipped.
class HomePanel : public Panel {
    Q_OBJECT
    Q_PROPERTY(QString userBalance READ UserBalance NOTIFY userChanged)
    Q_PROPERTY(QString avatarUrl READ AvatarUrl NOTIFY userChanged)
    Q_PROPERTY(QVariantList sections READ Sections NOTIFY sectionsChanged)
    Q_PROPERTY(bool tooltipShown READ TooltipShown NOTIFY tooltipShownChanged)
    Q_PROPERTY(bool showCarouselSection MEMBER showCarousel_)
    Q_PROPERTY(bool showClassifySection MEMBER showClassify_)
    Q_PROPERTY(bool showLogSection MEMBER showLog_)
    Q_PROPERTY(bool showShowcaseSection MEMBER showShowcase_)
    Q_PROPERTY(bool showBannerSection MEMBER showBanner_)
    Q_PROPERTY(Launcher::Shared::LanguageOptionPopup* languageOptionPopup MEMBER languageOptionPopup_)

public:
    explicit HomePanel(QQuickItem* parent = nullptr);
    ~HomePanel() override;

    QString UserBalance() const { return balance_; }
    QString AvatarUrl() const { return avatarUrl_; }
    QVariantList Sections() const;
    const std::vector<HomeSection*>& SectionList() const { return sections_; }
    bool TooltipShown() const { return tooltipShown_; }

    /// The classify namespace of the page configuration.
    static std::string PageNamespace();

    /// Fetches the configuration and builds the sections; their content follows.
    Core::Task<void> Init();
    /// Takes the avatar address from the profile panel again.
    Q_INVOKABLE void UpdateProfileAvatar();
    Q_INVOKABLE void ShowSwitch();
    Q_INVOKABLE void HideTooltip();
    Q_INVOKABLE void ShowLanguageOptionPopup();
    /// Shows the login panel and logs out (Shared::Logout): the session and what was kept
    /// for the account are forgotten, and the screens are made afresh; the stored user's
    /// record (without its tokens) and the token time stay.
    Q_INVOKABLE void Logout();

    /// Opens the store page of `store` with this panel as its back target.
    void OpenStore(const StoreEntry& store);

    void OnSignedIn() override;

signals:
    void userChanged();
    void sectionsChanged();
    void tooltipShownChanged();

protected:
    void OnShown() override;

private:
    void RefreshBalance();
    void AddSection(HomeSection* section);

    QString balance_;
    QString avatarUrl_;
    std::vector<HomeSection*> sections_;
    bool inited_ = false;
    bool tooltipShown_ = false;
    bool showCarousel_ = true, showClassify_ = true, showLog_ = false, showShowcase_ = true, showBanner_ = true;
    QPointer<Shared::LanguageOptionPopup> languageOptionPopup_;
};

}  // namespace Launcher::Panel
