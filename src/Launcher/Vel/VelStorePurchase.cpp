// The store page's pay dialog: the amount checked against the price and the balance, the
// order, and the balance read again after it.
#include <QCoreApplication>

#include <algorithm>
#include <charconv>

#include "Core/Log.h"
#include "Launcher/Shared/Screen.h"
#include "Launcher/Vel/StoreText.h"
#include "Launcher/Vel/VelPanelManager.h"
#include "Launcher/Vel/VelStorePanel.h"
#include "Platform/Storage/Stores.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Vel {

using Render::Apis::MobileRequest;
using Render::Utils::JSON;
using Render::View::CommonUtilities;
using Render::View::SignedInUser;
using Shared::Q;

namespace {

// Gives no value for empty or unreadable text, so callers can tell that from a real 0. Surrounding
// spaces are ignored, and QString::toFloat reads by the C locale: " 12.5 " gives 12.5 on any
// device.
std::optional<float> ReadNumber(const QString& text) {
    bool ok = false;
    const float value = text.trimmed().toFloat(&ok);
    if (!ok || text.trimmed().isEmpty()) return std::nullopt;
    return value;
}

// The shortest text that reads back as the same single-precision number.
QString GeneralNumber(float value) {
    // The shortest form of a float, such as "-1.1754944e-38", fits well within 32 characters.
    // to_chars writes no terminator, which is why the length is passed on below.
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return QString::fromLatin1(buffer, end - buffer);
}

}  // namespace

void VelStorePanel::SetPayBillShown(bool shown) {
    // Closing a dialog that is already closed sends no signal.
    if (payBillShown_ == shown) return;
    payBillShown_ = shown;
    emit payBillChanged();
}

void VelStorePanel::OpenPayBillPanel() {
    // The price and balance strings are the dialog's working values: the validity check, the
    // messages and the remaining balance all read them back as numbers. They must be filled before
    // UpdatePayButtonState is called.
    payBillMinAmount_ = PriceText();
    const auto& user = SignedInUser::quilloUser;
    payBillCurrentAmount_ = PlainNumber(user ? user->Balance : 0);
    donateAmount_.clear();
    payMessage_.clear();
    float minimum = 0;
    // A missing, empty or "0" price leaves the minimum at 0 instead of counting as unreadable.
    if (price_ && !price_->empty() && *price_ != "0") {
        const auto read = ReadNumber(Q(*price_));
        if (!read) {
            // With an unreadable price the dialog is not opened, but the strings above have
            // changed, so the signal is still sent.
            emit payBillChanged();
            return;
        }
        minimum = *read;
    }
    Core::Log::Debug([&] { return "MinDonation: " + GeneralNumber(minimum).toStdString(); });
    // Nothing is typed yet, so the price itself is tested as the amount. At a price of 30, a
    // balance of 100 shows the pay button, while a balance of 20 hides it and explains why.
    UpdatePayButtonState(CheckIfDonationIsValid(minimum));
    payBillShown_ = true;
    emit payBillChanged();
}

void VelStorePanel::UpdateDonationAmount(const QString& text) {
    // Stored before the check, because UpdatePayButtonState reads the typed text from this member.
    donateAmount_ = text;
    const auto amount = ReadNumber(text);
    // Text that is not a number is invalid whatever the price; the && also keeps an empty optional
    // from being dereferenced.
    UpdatePayButtonState(amount && CheckIfDonationIsValid(*amount));
}

bool VelStorePanel::CheckIfDonationIsValid(float donationAmount) const {
    const auto minimum = ReadNumber(payBillMinAmount_);
    if (!minimum || *minimum == 0) return true;
    auto balance = ReadNumber(payBillCurrentAmount_);
    if (!balance) Core::Log::Error("Error parsing current balance");
    // Both ends are included: at a price of 30 and a balance of 100, the amounts 30 and 100 pass,
    // while 29 and 101 fail. An unreadable balance counts as 0, so no amount that reaches a price
    // above 0 passes.
    return donationAmount >= *minimum && balance.value_or(0) - donationAmount >= 0;
}

void VelStorePanel::UpdatePayButtonState(bool isDonationValid) {
    payButtonShown_ = isDonationValid;
    afterDonationBalance_ = CalculateAfterDonationBalance();
    // The user is told why there is nothing to pay, not left with a missing button.
    const float minimum = ReadNumber(payBillMinAmount_).value_or(0);
    const float balance = ReadNumber(payBillCurrentAmount_).value_or(0);
    const auto amount = ReadNumber(donateAmount_);
    // Measured against the larger of price and amount: with a price of 30 and a balance of 100,
    // typing 150 sets it and an empty field does not.
    creditShort_ = balance < std::max(minimum, amount.value_or(0));
    if (isDonationValid) {
        payMessage_.clear();
    } else if (balance < minimum) {
        payMessage_ =
            QCoreApplication::translate("VelStorePanel", "Your balance is below the price of %1: add credit first.")
                .arg(payBillMinAmount_);
    } else if (donateAmount_.trimmed().isEmpty()) {
        payMessage_.clear();
    } else if (!amount) {
        payMessage_ = QCoreApplication::translate("VelStorePanel", "Enter the amount as a number.");
    } else if (*amount < minimum) {
        payMessage_ =
            QCoreApplication::translate("VelStorePanel", "The amount is below the price of %1.").arg(payBillMinAmount_);
    } else {
        payMessage_ = QCoreApplication::translate("VelStorePanel", "The amount is more than your balance.");
    }
    emit payBillChanged();
}

// With a balance of 100, "30" gives "70" and "150" gives "-50"; AfterDonationNegative looks for
// that leading minus. An unreadable amount is logged and counted as 0, so the whole balance is
// shown.
QString VelStorePanel::CalculateAfterDonationBalance() const {
    const auto balance = ReadNumber(payBillCurrentAmount_);
    if (!balance) {
        Core::Log::Error("Error parsing current balance: " + payBillCurrentAmount_.toStdString());
        return QCoreApplication::translate("VelStorePanel", "Error");
    }
    float amount = 0;
    if (!donateAmount_.isEmpty()) {
        if (auto read = ReadNumber(donateAmount_)) {
            amount = *read;
        } else {
            Core::Log::Error("Error parsing donation amount: " + donateAmount_.toStdString());
        }
    }
    return GeneralNumber(*balance - amount);
}

void VelStorePanel::PurchaseGame() {
    if (purchasing_) return;
    // The type follows the ownership at the moment of the tap and is handed on, so a later change
    // of isPurchased_ does not affect this order.
    const int type = isPurchased_ ? 2 : 1;
    Core::Log::Debug([&] {
        return "Purchasing game for storeId " + std::to_string(storeId_) + " with type " + std::to_string(type) + ".";
    });
    bool ok = false;
    // Stricter than the dialog's own check, which reads a float: "30.5" can show the pay button
    // but is turned down here, because the order carries a whole number.
    const int amount = donateAmount_.trimmed().toInt(&ok);
    if (!ok) {
        Core::Log::Error("Error parsing donation amount.");
        payMessage_ = QCoreApplication::translate("VelStorePanel", "Enter a whole amount, without a fraction.");
        emit payBillChanged();
        return;
    }
    const int price = Q(price_.value_or("")).toInt(&ok);
    if (!ok) {
        Core::Log::Error("Error parsing price: " + price_.value_or(""));
        return;
    }
    if (amount < price) {
        Core::Log::Error("Donation amount " + std::to_string(amount) + " is less than the minimum required amount " +
                         std::to_string(price));
        payMessage_ = QCoreApplication::translate("VelStorePanel", "The amount is below the price of %1.").arg(price);
        emit payBillChanged();
        return;
    }
    Core::Log::Debug([&] { return "Processed donation amount: " + std::to_string(amount); });
    // Set before the task starts, so that a second tap returns at the top of this method while the
    // order is running.
    purchasing_ = true;
    emit payBillChanged();
    Spawn(RunPurchase(amount, type), "the purchase");
}

Core::Task<void> VelStorePanel::RunPurchase(int amount, int type) {
    // Copied because another store may be opened while the order is awaited; everything after the
    // reply compares with or records this id, not the page's current one.
    const int storeId = storeId_;
    try {
        Core::Log::Debug([&] { return "Purchasing game for storeId " + std::to_string(storeId) + "..."; });
        const Core::Json reply = co_await MobileRequest::AddStoreOrder(storeId, type, amount);
        Core::Log::Debug([&] { return "Order response: " + reply.dump(); });
        // Code 0 means the order was accepted. Any other code leaves the dialog open with the
        // server's message, or a general one if that is empty.
        if (JSON::IntGet(reply, "code") != 0) {
            Core::Log::Error("Purchase failed. Response: " + reply.dump());
            payMessage_ = Q(TextAt(reply, "message"));
            if (payMessage_.isEmpty())
                payMessage_ = QCoreApplication::translate("VelStorePanel", "The order was not accepted.");
        } else {
            Core::Log::Debug("Updating user balance...");
            // FetchUpdatedUserBalance catches its own std::exception failures, so a balance that
            // cannot be read does not make an accepted order look failed.
            co_await FetchUpdatedUserBalance();
            Core::Log::Debug([&] { return "Purchase Success. Response: " + reply.dump(); });
            // Recorded for the ordered store even if the page has moved on; the page itself
            // changes only if that store is still open.
            StorePurchasedGame(storeId);
            if (storeId == storeId_) {
                // Must come before RefreshButtons, which picks the full edition's buttons from
                // this flag.
                isPurchased_ = true;
                RefreshButtons();
                ClosePayBillPanel();
            }
        }
    } catch (const std::exception& e) {
        Core::Log::Error(std::string("Exception during purchase: ") + e.what());
        payMessage_ = Shared::FailureText(std::current_exception());
    }
    // Reached after success, refusal and a caught exception alike, so that paying becomes possible
    // again.
    purchasing_ = false;
    emit payBillChanged();
}

void VelStorePanel::StorePurchasedGame(int storeId) {
    if (auto* stores = Platform::Storage::Stores::Current()) {
        // Store 42 is kept under "GamePurchased_42" with the value 1. Without a current storage
        // nothing is recorded.
        stores->preferences.SetInt("GamePurchased_" + std::to_string(storeId), 1);
        stores->preferences.Save();
    }
}

Core::Task<void> VelStorePanel::FetchUpdatedUserBalance() {
    try {
        const Core::Json me = co_await MobileRequest::QueryMe("player");
        // A null reply leaves the user, the dialog and the top bar with their earlier balance.
        if (me.is_null()) {
            Core::Log::Error("Failed to fetch updated user balance.");
            co_return;
        }
        const int balance = JSON::IntGet(me, "account[0].balance");
        // The dialog and the top bar are updated even when there is no signed-in user to hold the
        // balance.
        if (auto& user = SignedInUser::quilloUser) user->Balance = static_cast<float>(balance);
        payBillCurrentAmount_ = QString::number(balance);
        UpdateVelHudTopBalance(static_cast<float>(balance));
        Core::Log::Debug([&] { return "User balance updated: " + std::to_string(balance); });
        emit payBillChanged();
    } catch (const std::exception& e) {
        Core::Log::Error(std::string("Error fetching updated user balance: ") + e.what());
    }
}

void VelStorePanel::UpdateVelHudTopBalance(float balance) {
    auto* manager = VelPanelManager::Singleton();
    VelHUD_Top* top = manager ? manager->TopHUD() : nullptr;
    // A missing or hidden bar is logged and left unchanged.
    if (!top || !top->isVisible()) {
        Core::Log::Error("VelHud_Top instance not found in the scene.");
        return;
    }
    top->SetUserBalance(QString::number(static_cast<int>(balance)));
}

Core::Task<void> VelStorePanel::RefreshPanel() {
    co_await FetchUpdatedUserBalance();
    const auto& user = SignedInUser::quilloUser;
    // Taken from the user again because the fetch may have failed; the dialog then shows the last
    // balance known, or 0 without a user.
    payBillCurrentAmount_ = PlainNumber(user ? user->Balance : 0);
    const auto amount = ReadNumber(donateAmount_);
    // The typed amount is judged anew: at a price of 30, an amount of 150 refused at a balance of
    // 100 passes once the balance is 200.
    UpdatePayButtonState(amount && CheckIfDonationIsValid(*amount));
    Core::Log::Debug("PANEL REFRESHED!!!");
}

}  // namespace Launcher::Vel
