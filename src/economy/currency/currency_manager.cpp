/*
 * Changes balances in the player's save and announces the changes through static events. A gift
 * passes CheckGive and an overflow check, is written, and only then raises the update events; the
 * overloads with a screen point or a queue raise their own event first and end in the plain one.
 * No balance is kept in the manager: reads and writes find the save through SaveOwner at the time
 * of the call. The instance also holds the icon table that CurrencyUtils searches.
 */
#include "economy/currency/currency_manager.h"

#include <fmt/format.h>

#include "core/boot/boot_core_singletons.h"
#include "engine/assets/data_asset.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "playerdata/player_progression.h"

namespace sy::economy {

namespace {

/// The authored settings of the manager: its icon table.
class CurrencyManagerSettings : public engine::DataAsset {
  public:
    void Read(const engine::FieldReader& r) override {
        for (const engine::FieldReader& row : r.Array("currencies")) {
            CurrencyManager::CurrencyIcon icon;
            icon.name = row.Get<std::string>("name");
            if (icon.name.empty()) row.Fail("name", "a currency needs a name");
            icon.icon = row.Get<std::string>("icon", "");
            const std::string character = row.Get<std::string>("character", "");
            // The length is in bytes, so a character that UTF-8 spells with two or more is
            // reported as well.
            if (character.size() > 1) row.Fail("character", "expected one character");
            icon.character = character.empty() ? u'\0' : static_cast<char16_t>(character[0]);
            rows.push_back(std::move(icon));
        }
    }
    std::vector<CurrencyManager::CurrencyIcon> rows;
};

SY_REGISTER_DATA_ASSET(CurrencyManagerSettings);

}  // namespace

SY_REGISTER_CORE_SINGLETON("CurrencyManager", [] { CurrencyManager::Instance(); });

// A static inside the function is made on the first call, so code that runs during static
// initialisation can already use it. SaveOwner looks in here directly, which lets it read a
// balance without creating the manager.
std::unique_ptr<CurrencyManager>& CurrencyManager::Holder() {
    static std::unique_ptr<CurrencyManager> holder;
    return holder;
}

CurrencyManager& CurrencyManager::Instance() {
    std::unique_ptr<CurrencyManager>& holder = Holder();
    if (!holder) {
        // The constructor is private, so make_unique could not reach it. The holder is filled
        // before the table loads, so a call to Instance() during loading gets this object and does
        // not make a second one. Without the resource the table stays empty.
        holder.reset(new CurrencyManager());
        if (engine::Resources::Exists(kResourceName)) {
            if (auto settings = engine::Resources::Load<CurrencyManagerSettings>(kResourceName))
                holder->currencies = settings->rows;
        }
    }
    return *holder;
}

void CurrencyManager::ResetInstance() {
    // References taken from Instance() dangle after this, and the owner given to SetSaveOwner is
    // forgotten with the object. The events are static, so their subscribers stay.
    Holder().reset();
}

void CurrencyManager::SetSaveOwner(PlayerProgression* owner) {
    saveOwner_ = owner;
}

PlayerProgression* CurrencyManager::SaveOwner() {
    if (const std::unique_ptr<CurrencyManager>& holder = Holder())
        if (PlayerProgression* owner = holder->saveOwner_.Get())
            return owner->activePlayerData() ? owner : nullptr;
    return PlayerProgression::IsLoaded() ? PlayerProgression::instance() : nullptr;
}

PlayerDataStore* CurrencyManager::Save() {
    PlayerProgression* owner = SaveOwner();
    return owner ? owner->activePlayerData() : nullptr;
}

std::int64_t CurrencyManager::Balance(const Currency& currency) {
    PlayerDataStore* save = Save();
    return save ? save->GetBalance(currency.name()) : 0;
}

void CurrencyManager::WriteBalance(const Currency& currency, std::int64_t value) {
    // Only reached once Save() has found the save.
    SaveOwner()->SetBalance(currency.name(), value);
}

// Zero passes: giving 0 still writes the balance and raises the events.
bool CurrencyManager::CheckGive(const Currency& currency, std::int32_t amount) const {
    if (amount < 0) {
        engine::Log::Error("CurrencyManager: refused to give a negative amount ({0} {1})", amount,
                           currency.name());
        return false;
    }
    if (!currency.HasName()) {
        engine::Log::Error("CurrencyManager: refused to give {0} of a currency without a name", amount);
        return false;
    }
    if (!Save()) {
        engine::Log::Error("CurrencyManager: no save is loaded to give {0} {1} to", amount, currency.name());
        return false;
    }
    return true;
}

bool CurrencyManager::GiveCurrency(const Currency& currency, std::int32_t amount) {
    if (!CheckGive(currency, amount)) return false;
    std::int64_t raised = 0;
    // The builtin reports overflow instead of running into undefined signed arithmetic:
    // 9223372036854775800 plus 10 is refused. It comes before the write, so a refusal here leaves
    // the balance as it was.
    if (__builtin_add_overflow(Balance(currency), amount, &raised)) {
        engine::Log::Error("CurrencyManager: refused to give {0} {1}: the balance would pass 64 bits", amount,
                           currency.name());
        return false;
    }
    // Written before the events, because listeners such as CurrencyLabel read the balance again
    // when they are called.
    WriteBalance(currency, raised);
    OnCurrencyUpdated.Invoke(currency);
    OnCurrencyGiven.Invoke(currency, amount);
    return true;
}

bool CurrencyManager::GiveCurrency(const Currency& currency, std::int32_t amount,
                                   engine::Vector2 viewportPoint) {
    // Checked before the announcement, so that nothing is queued for a gift CheckGive refuses; the
    // plain overload then checks again.
    if (!CheckGive(currency, amount)) return false;
    // Announced first: the flying coins queue the amount before the balance includes it.
    OnCurrencyGivenFromScreenPos.Invoke(currency, amount, viewportPoint);
    // With 100 held and 50 queued by the announcement, a label's target is 150 - 50 = 100 until
    // the coins land. Raising the balance first would send it towards 150 too early.
    return GiveCurrency(currency, amount);
}

bool CurrencyManager::GiveCurrency(const Currency& currency, std::int32_t amount, CurrencyQueueID queue) {
    if (!CheckGive(currency, amount)) return false;
    OnCurrencyGivenAndQueued.Invoke(currency, amount, queue);
    return GiveCurrency(currency, amount);
}

bool CurrencyManager::SpendCurrency(const Currency& currency, std::int32_t amount) {
    if (amount < 0) {
        engine::Log::Error("CurrencyManager: refused to spend a negative amount ({0} {1})", amount,
                           currency.name());
        return false;
    }
    if (!Save()) {
        engine::Log::Error("CurrencyManager: no save is loaded to spend {0} {1} from", amount,
                           currency.name());
        return false;
    }
    const std::int64_t balance = Balance(currency);
    // Spending the exact balance is allowed: 50 from 50 leaves 0. Only a shortfall raises the
    // failed event; a negative amount or a missing save is logged without it.
    if (balance < amount) {
        OnAttemptSpendCurrencyFailed.Invoke(currency);
        return false;
    }
    WriteBalance(currency, balance - amount);
    OnCurrencyUpdated.Invoke(currency);
    return true;
}

void CurrencyManager::AddToBank(const sy::CurrencyAmount& amount, CurrencyQueueID queue) {
    // An empty currency is taken as coins, since CheckGive refuses one without a name. The result
    // is dropped, so a refusal shows only in the log.
    GiveCurrency(Currency(amount.currency.empty() ? Currency::COINS : amount.currency), amount.value, queue);
}

void CurrencyManager::AddToBank(const sy::CurrencyAmount& amount, float screenX, float screenY) {
    GiveCurrency(Currency(amount.currency.empty() ? Currency::COINS : amount.currency), amount.value,
                 engine::Vector2(screenX, screenY));
}

std::string CurrencyUtils::GetIcon(const Currency& currency) {
    // The first matching row wins if a currency is listed twice. Instance() may create the manager
    // and load the table here.
    for (const CurrencyManager::CurrencyIcon& row : CurrencyManager::Instance().currencies) {
        if (row.currency() == currency) return row.icon;
    }
    return {};
}

}  // namespace sy::economy
