/*
 * Takes cash-out orders against the player's cash balance and lists them for display. An order
 * passes the checks, the cash is deducted, a record is stored under a key made of method, amount
 * and second, and then the success event goes out. The records live in the save data fetched by
 * OnInit, which therefore has to run before an order is checked, stored or listed. The history is
 * rebuilt from those records on each call, with the account text masked.
 */
#include "economy/RedeemPresenter.h"

#include <algorithm>

#include "economy/Currency.h"
#include "economy/RewardPresenter.h"
#include "economy/records/RedeemData.h"
#include "framework/Utf8.h"
#include "framework/Util.h"
#include "shell/DataManager.h"
#include "shell/JsonMeta.h"
#include "shell/Player.h"

namespace Presenter {

namespace {
// Only this entry of the configuration holds the offered amounts.
constexpr const char* kConfigKey = "1";

// Empty text counts as blank too, because all_of is true for an empty range.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r';
    });
}

// Byte offsets of the code points of well-formed UTF-8 text, plus its end.
std::vector<size_t> CodePointStarts(const std::string& text) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes have the form 10xxxxxx, so any other byte begins a code point. The
        // bytes C3 A9 31 give starts 0 and 2, then the end offset 3.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    starts.push_back(text.size());
    return starts;
}

// Keeps `head` code points at the start and `tail` at the end; every other one becomes "*".
std::string MaskMiddle(const std::string& text, size_t head, size_t tail) {
    const std::vector<size_t> starts = CodePointStarts(text);
    const size_t count = starts.size() - 1;
    // This also guards the code below: past it, count - head - tail is at least 1 and cannot wrap
    // around as an unsigned value.
    if (head + tail >= count) {
        // Too short to show anything of it.
        return std::string(count, '*');
    }
    // With head 2 and tail 2, "abcdefg" has 7 code points and becomes "ab***fg". Cutting at the
    // recorded offsets keeps multi-byte characters whole.
    return text.substr(0, starts[head]) + std::string(count - head - tail, '*') +
           text.substr(starts[count - tail]);
}
}  // namespace

void RedeemPresenter::OnInit() {
    _option = DataManager::instance().redeemDataOption;
    _data = _option->data();
}

bool RedeemPresenter::openSwitch() const {
    return Player::gameSdkData().openMoney;
}

// Null when the configuration lacks the entry, so callers must test the result.
const JsonData::RedeemConfig::ItemMeta* RedeemPresenter::GetConfig() const {
    const auto& config = JsonMeta::redeemConfig().config;
    auto it = config.find(kConfigKey);
    return it == config.end() ? nullptr : &it->second;
}

bool RedeemPresenter::AllowAmountRedeem(int64_t amount) const {
    return openSwitch() && Player::reward().cash() >= amount;
}

// Changes nothing and reports the first failing condition, so the order of the tests decides which
// code the caller sees. A closed switch and an unusable account text both give the general Error.
Master::ResultCode RedeemPresenter::CheckRedeem(const std::string& method, int64_t amount,
                                                const std::string& accountMsg) const {
    using Master::ResultCode;
    if (!openSwitch()) return ResultCode::Error;
    if (method.empty()) return ResultCode::NotSelectRedeemMethod;
    if (amount <= 0) return ResultCode::NotSelectRedeemAmount;
    if (IsBlank(accountMsg) || !Master::Utf8::IsValid(accountMsg)) return ResultCode::Error;
    if (!AllowAmountRedeem(amount)) return ResultCode::NotEnoughCash;
    // The same order within the same second has the same key: it is already under review.
    if (_data->records.count(OrderKey(method, amount, Master::Util::localTimeStamp())) != 0)
        return ResultCode::UnderReview;
    return ResultCode::Ok;
}

bool RedeemPresenter::DoRedeem(const std::string& method, int64_t amount,
                               const std::string& accountMsg) {
    const Master::ResultCode code = CheckRedeem(method, amount, accountMsg);
    if (code != Master::ResultCode::Ok) {
        if (Master::Util::IsLog) {
            LogDebug("DoRedeem refused", Master::ResultCodes::Name(code), method, amount);
        }
        return false;
    }
    // The cash is taken before the record is written, so a failed deduction leaves no order
    // behind.
    if (!Player::reward().CostCashCoin(amount)) return false;
    if (!SaveRedeemData(method, amount, amount, accountMsg)) {
        // Only possible if the second turned between the check and here: the order is
        // refused as a whole and the cash goes back.
        Player::reward().AddCash(amount, false, false);
        return false;
    }
    // Emitted last, when both the deduction and the record are in place for listeners to read.
    listener.EmitEvent(EventType::OnRedeemSuccess);
    return true;
}

bool RedeemPresenter::SaveRedeemData(const std::string& method, int64_t amount, int64_t rewardVal,
                                     const std::string& accountMsg) {
    // The clock is read again here, so the key may differ from the one CheckRedeem tested; hence
    // the second duplicate test.
    const int64_t now = Master::Util::localTimeStamp();
    const std::string key = OrderKey(method, amount, now);
    if (_data->records.count(key) != 0) return false;
    SaveData::RedeemRecordData record;
    record.orderKey = key;
    record.createTime = now;
    record.rewardVal = rewardVal;
    record.method = method;
    record.amount = amount;
    record.account = accountMsg;
    _data->records.emplace(key, std::move(record));
    _option->SetDirty(true);
    return true;
}

std::vector<RedeemRecordShowEntry> RedeemPresenter::GetRedeemRecordShowList() const {
    // Pointers avoid copying the records and stay valid because nothing alters the table during
    // this call. Orders with equal times keep their table order.
    std::vector<const SaveData::RedeemRecordData*> orders;
    orders.reserve(_data->records.size());
    for (const auto& [key, record] : _data->records)
        orders.push_back(&record);
    // The table is keyed by text; the history is in the order the orders were placed.
    std::stable_sort(orders.begin(), orders.end(),
                     [](const auto* a, const auto* b) { return a->createTime < b->createTime; });
    std::vector<RedeemRecordShowEntry> list;
    list.reserve(orders.size());
    for (const auto* record : orders) {
        RedeemRecordShowEntry entry;
        entry.createTime = record->createTime;
        entry.rewardValStr = Player::reward().ToCashStringAuto(record->rewardVal, true);
        entry.method = record->method.value_or("");
        entry.amount = record->amount;
        entry.account = MaskAccount(record->account.value_or(""));
        list.push_back(std::move(entry));
    }
    return list;
}

// Empty when the configuration entry is absent.
std::vector<RedeemAmountShowEntry> RedeemPresenter::GetRedeemAmountShowList() const {
    std::vector<RedeemAmountShowEntry> list;
    if (const auto* config = GetConfig()) {
        for (int64_t amount : config->amount)
            list.push_back(RedeemAmountShowEntry{amount});
    }
    return list;
}

std::vector<std::string> RedeemPresenter::GetRedeemMethodShowList() const {
    std::vector<std::string> names;
    for (const auto& app : currency::Currency::GetPayApps())
        names.push_back(app.Name);
    return names;
}

// For example, "PayPal_100_5000" for amount 100 at time 5000. Two orders collide only when all
// three parts give the same text.
std::string RedeemPresenter::OrderKey(const std::string& method, int64_t amount,
                                      int64_t createTime) {
    return method + "_" + std::to_string(amount) + "_" + std::to_string(createTime);
}

std::string RedeemPresenter::MaskAccount(const std::string& account) {
    // Masking counts code points, which needs well-formed text; anything else shows as three
    // stars, whatever its length.
    if (!Master::Utf8::IsValid(account)) return std::string(3, '*');
    // The last "@" marks the domain. Text that begins with its only "@" has no name part and is
    // masked like a plain account.
    const size_t at = account.rfind('@');
    if (at != std::string::npos && at > 0) {
        // An e-mail keeps its domain; the name shows its first character at most.
        const std::string name = account.substr(0, at);
        // "abcd@site" becomes "a***@site", while the two characters of "ab@site" are both hidden,
        // since one visible character would reveal half the name.
        const size_t head = CodePointStarts(name).size() - 1 > 2 ? 1 : 0;
        return MaskMiddle(name, head, 0) + account.substr(at);
    }
    // "abcdef" becomes "ab**ef"; four characters or fewer turn entirely into stars.
    return MaskMiddle(account, 2, 2);
}

}  // namespace Presenter
