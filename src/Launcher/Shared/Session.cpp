/*
 * Clears what storage and memory hold for the signed-in user, then tells the listeners. Logout
 * calls ForgetSession first, which touches only the preferences, and then drops the user in memory
 * and the remaining stored entries. The signal goes last, so its handlers find everything already
 * cleared.
 */
#include "Launcher/Shared/Session.h"

#include "Core/Log.h"
#include "Platform/Storage/Stores.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"

namespace Launcher::Shared {

using Render::Utils::JSON;

void ForgetSession() {
    auto* stores = Platform::Storage::Stores::Current();
    if (!stores) return;
    auto& preferences = stores->preferences;
    preferences.DeleteKey("token");
    preferences.DeleteKey("refreshToken");
    const std::string text = preferences.GetString("user");
    if (!text.empty()) {
        // Whatever throws while the record is read or edited ends in the log line, so the two keys
        // deleted above still reach the Save at the end.
        try {
            Core::Json user = JSON::Parse(text);
            if (user.is_object()) {
                user.erase("token");
                user.erase("refreshToken");
                // The record can nest a second set of tokens here. The type is tested because
                // erasing by key from a JSON value that is not an object throws, while erasing an
                // absent key does nothing.
                if (auto firebase = user.find("firebase"); firebase != user.end() && firebase->is_object()) {
                    firebase->erase("refreshToken");
                    firebase->erase("idToken");
                    firebase->erase("accessToken");
                }
                preferences.SetString("user", JSON::Stringify(user));
            }
        } catch (const std::exception& e) {
            Core::Log::Warning(std::string("the stored user could not be read: ") + e.what());
        }
    }
    preferences.Save();
}

void Logout() {
    ForgetSession();
    Render::View::SignedInUser::quilloUser.reset();
    // Looked up again because ForgetSession does not report whether the stores exist; without them
    // the user in memory is still dropped and the signal still raised.
    if (auto* stores = Platform::Storage::Stores::Current()) {
        auto& plain = stores->preferences;
        plain.DeleteKeysStartingWith("GamePurchased_");
        for (const char* key :
             {"StorePlayTimeUUID", "LastUsername", "Platform.restore-view", "ActivePanelName", "PanelManager.lastPanel",
              "PanelManager.lastPanel.StoreDetail", "PanelManager.lastPanel.SearchDetail"}) {
            plain.DeleteKey(key);
        }
        // These keys live in a second store, which needs its own Save below.
        for (const char* key : {"FootSteps", "SavedWishList", "PanelManager.lastPanel.CartDetail.ShowBought"}) {
            stores->checked.DeleteKey(key);
        }
        stores->credentials.Remove(kRememberedPassword);
        plain.Save();
        stores->checked.Save();
    }
    LoggedOut().Emit();
}

Core::Signal<>& LoggedOut() {
    static Core::Signal<> signal;
    return signal;
}

}  // namespace Launcher::Shared
