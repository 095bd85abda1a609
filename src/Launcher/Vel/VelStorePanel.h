#pragma once
// The Vel family's store page: one store's details, its edition buttons, and the pay
// dialog that buys it by donation.
#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>

#include "Core/Json.h"
#include "Core/Signal.h"
#include "Core/Task.h"
#include "Launcher/Vel/VelPanel.h"
#include "Platform/Net/Transfer.h"
#include "Storefront/LanguageOption.h"
#include "Storefront/StoreRecords.h"

namespace Launcher::Vel {

/// The store page. The first page made is Instance until it is destroyed; the cards
/// open it for a store entry. It shows the store's texts, chips, cover and screenshots
/// (of that store only), the price or the owned state, exactly one edition button, a
/// combined play-or-download button and the donate button.
///
/// The buttons always follow the store that is open, what the user owns and which
/// packages are on the device or downloading; a download of the open store shows its
/// percentage, and a failed one returns to the download button.
///
/// The pay dialog takes an amount of at least the price and at most the balance, and
/// places the order (type 1 buys, type 2 donates again). A second tap on pay while an
/// order is in flight is ignored. An amount that cannot be paid, and an order that the
/// server refuses, tell the user why on payMessage. A download that cannot start or does
/// not complete says why in the page's message box.
class VelStorePanel : public VelPanel {
    Q_OBJECT
    Q_PROPERTY(int storeId READ StoreId NOTIFY storeChanged)
    Q_PROPERTY(bool isPurchased READ IsPurchased NOTIFY buttonsChanged)
    Q_PROPERTY(QString title MEMBER title_ NOTIFY storeChanged)
    Q_PROPERTY(QString introduction MEMBER introduction_ NOTIFY storeChanged)
    Q_PROPERTY(QString author MEMBER author_ NOTIFY storeChanged)
    Q_PROPERTY(QString company MEMBER company_ NOTIFY storeChanged)
    /// The store's agent, as the co-author: the same name as the company.
    Q_PROPERTY(QString coAuthor READ CoAuthor NOTIFY storeChanged)
    Q_PROPERTY(QString releaseDate MEMBER releaseDate_ NOTIFY storeChanged)
    Q_PROPERTY(QString languagesSupported MEMBER languagesSupported_ NOTIFY storeChanged)
    Q_PROPERTY(QStringList labels MEMBER labels_ NOTIFY storeChanged)
    Q_PROPERTY(QString coverUrl MEMBER coverUrl_ NOTIFY storeChanged)
    Q_PROPERTY(QStringList screenshots MEMBER screenshots_ NOTIFY storeChanged)
    Q_PROPERTY(QString price READ PriceText NOTIFY storeChanged)
    Q_PROPERTY(QString priceInfoText READ PriceInfoText NOTIFY buttonsChanged)
    Q_PROPERTY(QString activeButton READ ActiveButton NOTIFY buttonsChanged)
    Q_PROPERTY(QString downloadingText READ DownloadingText NOTIFY progressChanged)
    Q_PROPERTY(bool playOrDownloadShown READ PlayOrDownloadShown NOTIFY buttonsChanged)
    Q_PROPERTY(QString playOrDownloadLabel READ PlayOrDownloadLabel NOTIFY buttonsChanged)
    Q_PROPERTY(bool payBillShown READ PayBillShown NOTIFY payBillChanged)
    Q_PROPERTY(QString payBillMinAmount READ PayBillMinAmount NOTIFY payBillChanged)
    Q_PROPERTY(QString payBillCurrentAmount READ PayBillCurrentAmount NOTIFY payBillChanged)
    Q_PROPERTY(QString donateAmount READ DonateAmount NOTIFY payBillChanged)
    Q_PROPERTY(QString afterDonationBalance READ AfterDonationBalance NOTIFY payBillChanged)
    Q_PROPERTY(bool afterDonationNegative READ AfterDonationNegative NOTIFY payBillChanged)
    Q_PROPERTY(bool payButtonShown READ PayButtonShown NOTIFY payBillChanged)
    Q_PROPERTY(bool purchasing READ Purchasing NOTIFY payBillChanged)
    /// Why the amount cannot be paid, or why the server refused the order ("" when neither).
    Q_PROPERTY(QString payMessage READ PayMessage NOTIFY payBillChanged)
    /// The balance does not cover the price or the amount: adding credit is offered.
    Q_PROPERTY(bool creditShort READ CreditShort NOTIFY payBillChanged)

public:
    static constexpr const char* kOwnedInfo = QT_TRANSLATE_NOOP(
        "VelStorePanel", "*已經打賞或購買此作品，可以遊玩正式版本。如果想再打賞，可透過再次打賞按鈕，支持作家。");
    static constexpr const char* kNotOwnedInfo =
        QT_TRANSLATE_NOOP("VelStorePanel", "*打賞或購買此作品，可以遊玩正式版本。");

    explicit VelStorePanel(QQuickItem* parent = nullptr);
    ~VelStorePanel() override;

    static VelStorePanel* Instance();

    /// The screen a store page is opened from, which it takes the place of until GoBack.
    enum class Origin { Home, OwnedGames };
    /// Opens the held page for a catalogue entry and shows it in place of `from`. None,
    /// with every screen as it was, when no page is held or the entry cannot be read.
    static VelStorePanel* Open(const Core::Json& storeData, bool isPurchased, Origin from);

    int StoreId() const { return storeId_; }
    bool IsPurchased() const { return isPurchased_; }
    const std::optional<std::string>& Price() const { return price_; }
    QString PriceText() const { return QString::fromStdString(price_.value_or("")); }
    QString PriceInfoText() const {
        return QCoreApplication::translate("VelStorePanel", isPurchased_ ? kOwnedInfo : kNotOwnedInfo);
    }
    /// "downloadTrial", "downloading", "playTrial", "download" or "playGame".
    QString ActiveButton() const { return activeButton_; }
    QString DownloadingText() const { return downloadingText_; }
    bool PlayOrDownloadShown() const { return playOrDownloadShown_; }
    QString PlayOrDownloadLabel() const { return playOrDownloadLabel_; }
    bool PayBillShown() const { return payBillShown_; }
    QString PayBillMinAmount() const { return payBillMinAmount_; }
    QString PayBillCurrentAmount() const { return payBillCurrentAmount_; }
    QString DonateAmount() const { return donateAmount_; }
    QString AfterDonationBalance() const { return afterDonationBalance_; }
    bool AfterDonationNegative() const { return afterDonationBalance_.startsWith('-'); }
    bool PayButtonShown() const { return payButtonShown_; }
    bool Purchasing() const { return purchasing_; }
    QString PayMessage() const { return payMessage_; }
    bool CreditShort() const { return creditShort_; }

    // The page (VelStorePanel.cpp).

    /// Opens the page for a catalogue entry. False, logged, with the page as it was,
    /// when the entry has no texts that can be read.
    bool InitializeStorePanel(const Core::Json& storeData, bool isPurchased);
    QString CoAuthor() const { return company_; }
    /// Returns to the screen the page was opened from.
    Q_INVOKABLE void GoBack();
    /// A cover or screenshot did not load: logged; its frame keeps the placeholder.
    Q_INVOKABLE void OnImageFailed(const QString& url);
    /// Every button from the open store, what the user owns and the packages.
    void RefreshButtons();
    Q_INVOKABLE void PlayTrial() { LaunchGame(true); }
    Q_INVOKABLE void PlayGame() { LaunchGame(false); }
    /// The combined button's action as it is labelled.
    Q_INVOKABLE void PlayOrDownload();
    void LaunchGame(bool isTrial);

    /// The culture code of a device language, and the title of a culture code.
    static std::string ConvertSystemLanguageToCultureCode(Render::View::SystemLanguage language);
    static std::string GetLanguageTitleByCode(std::string_view code);
    /// The supported-languages line for the store's codes on a device of culture `culture`.
    static QString LanguagesLine(const std::vector<std::string>& codes, const std::string& culture);

    // The downloads (VelStoreDownload.cpp).

    Q_INVOKABLE void DownloadTrial() { DownloadGame(storeId_, false); }
    Q_INVOKABLE void DownloadFull() { DownloadGame(storeId_, true); }
    void DownloadGame(int storeId, bool isOfficial);
    /// A download's share (0 to 1) as the downloading button shows it: "12%".
    static QString PercentText(float progress);

    // The pay dialog and the purchase (VelStorePurchase.cpp).

    Q_INVOKABLE void OpenPayBillPanel();
    Q_INVOKABLE void ClosePayBillPanel() { SetPayBillShown(false); }
    void HidePayBillPanel() { SetPayBillShown(false); }
    /// The amount field changed.
    Q_INVOKABLE void UpdateDonationAmount(const QString& text);
    bool CheckIfDonationIsValid(float donationAmount) const;
    void UpdatePayButtonState(bool isDonationValid);
    QString CalculateAfterDonationBalance() const;
    Q_INVOKABLE void PurchaseGame();
    static void StorePurchasedGame(int storeId);
    /// Reads the balance from the server into the user, the dialog and the top bar.
    Core::Task<void> FetchUpdatedUserBalance();
    /// After a top-up: the balance again, and the amount checked against it.
    Core::Task<void> RefreshPanel();

signals:
    void storeChanged();
    void buttonsChanged();
    void progressChanged();
    void payBillChanged();

private:
    void UpdateUI(const Core::Json& data, const StoreInfo& storeInfo);
    void SetPayBillShown(bool shown);
    void SetActiveButton(const QString& button);
    void UpdateVelHudTopBalance(float balance);
    void StepProgress();
    Core::Task<void> RunDownload(int storeId, bool isOfficial);
    Core::Task<void> RunPurchase(int amount, int type);

    std::optional<StoreInfo> storeInfo_;
    int storeId_ = 0;
    bool isPurchased_ = false;
    std::optional<std::string> price_;
    QString title_, introduction_, author_, company_, releaseDate_, languagesSupported_, coverUrl_;
    QStringList labels_, screenshots_;
    QString activeButton_ = "downloadTrial";
    QString downloadingText_;
    bool playOrDownloadShown_ = false;
    QString playOrDownloadLabel_;
    bool payBillShown_ = false;
    QString payBillMinAmount_, payBillCurrentAmount_, donateAmount_, afterDonationBalance_, payMessage_;
    bool payButtonShown_ = false;
    bool creditShort_ = false;
    bool purchasing_ = false;
    Core::Connection stepped_;
    std::weak_ptr<Platform::Net::Transfer> followed_;
    Core::Connection arrivals_;
    Core::Connection downloaded_;
};

}  // namespace Launcher::Vel
