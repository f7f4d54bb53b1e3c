#include "economy/RedeemPresenter.h"

#include "economy/records/RedeemData.h"

namespace Presenter {

void RedeemPresenter::OnInit() {}
bool RedeemPresenter::openSwitch() const {
    return false;
}
const JsonData::RedeemConfig::ItemMeta* RedeemPresenter::GetConfig() const {
    return nullptr;
}
bool RedeemPresenter::AllowAmountRedeem(int64_t) const {
    return false;
}
Master::ResultCode RedeemPresenter::CheckRedeem(const std::string&, int64_t,
                                                const std::string&) const {
    return Master::ResultCode::Error;
}
bool RedeemPresenter::DoRedeem(const std::string&, int64_t, const std::string&) {
    return false;
}
bool RedeemPresenter::SaveRedeemData(const std::string&, int64_t, int64_t, const std::string&) {
    return false;
}
std::vector<RedeemRecordShowEntry> RedeemPresenter::GetRedeemRecordShowList() const {
    return {};
}
std::vector<RedeemAmountShowEntry> RedeemPresenter::GetRedeemAmountShowList() const {
    return {};
}
std::vector<std::string> RedeemPresenter::GetRedeemMethodShowList() const {
    return {};
}
std::string RedeemPresenter::OrderKey(const std::string& method, int64_t amount,
                                      int64_t createTime) {
    return method + "_" + std::to_string(amount) + "_" + std::to_string(createTime);
}
std::string RedeemPresenter::MaskAccount(const std::string& account) {
    return account;
}

}  // namespace Presenter
