/*
 * Keeps the nests of the merge board in the saved record and applies the player's moves to them.
 * An action first asks its Allow method or checks the nest itself, then writes through
 * SetCatToNest, SetNestType or SetNestEmpty, which mark the record dirty and announce the changed
 * nest. A merge also advances the counter that unlocks further nests. Newly unlocked nests can be
 * held in a lock list, which keeps them from being filled until they are released. OnInit must run
 * first, since it sets the record pointer and creates the starting nests.
 */
#include "economy/NestPresenter.h"

#include <algorithm>
#include <any>
#include <stdexcept>
#include <string_view>

#include "economy/CatPresenter.h"
#include "economy/EconomyLinks.h"
#include "economy/GamePresenter.h"
#include "economy/GuideSteps.h"
#include "economy/RewardPresenter.h"
#include "economy/records/GameData.h"
#include "economy/records/NumConfig.h"
#include "framework/RandomUtil.h"
#include "framework/SDataOption.h"
#include "framework/Util.h"
#include "shell/DataManager.h"
#include "shell/GameConst.h"
#include "shell/JsonMeta.h"
#include "shell/Player.h"

namespace Presenter {

using Master::ResultCode;
using Master::Util;

namespace {
// Ids passed to EconomyLinks::OnTaskAction. Some have the same numbers as guide steps but are a
// separate set.
constexpr int32_t kTaskBuy = 1002;
constexpr int32_t kTaskMerge = 1003;
constexpr int32_t kTaskNewCat = 1004;
constexpr int32_t kTaskOpenBox = 1005;
// Ids for EconomyLinks::OnAchieveAction; they must not be swapped with the task ids above, as both
// are plain integers.
constexpr int32_t kAchieveBuy = 2002;
constexpr int32_t kAchieveMerge = 2003;
constexpr int32_t kAchieveOpenBox = 2004;
constexpr int32_t kGuideNoMoveStep = GuideSteps::kFirstMerge;
constexpr int32_t kInitialNests = 6;

bool ValidNest(int32_t nestId) {
    return nestId >= 0 && nestId < NestPresenter::MAX_NEST_COUNT;
}
bool ValidCat(int32_t catId) {
    // Levels start at 1, so both 0 and the "no cat" value -1 are refused.
    return catId >= 1 && catId <= GameConst::max_catId;
}
// The level a nest of this kind may hold: a cat needs a real level; a box holds one or -1,
// the box of the free-cat button whose cat is drawn when it opens; other kinds keep none.
bool ValidLevelFor(const std::string& type, int32_t catId) {
    if (type == NestPresenter::Nest_Type_Cat) return ValidCat(catId);
    if (type == NestPresenter::Nest_Type_Box) return catId == -1 || ValidCat(catId);
    return true;
}
bool IsKnownType(const std::string& type) {
    return type == NestPresenter::Nest_Type_empty || type == NestPresenter::Nest_Type_Cat ||
           type == NestPresenter::Nest_Type_Box || type == NestPresenter::Nest_Type_SwChip;
}
void EmitNest(GameEventType type, int32_t nestId) {
    Player::gameListener().EmitEvent(type, {nestId});
}
}  // namespace

// The unlock order is the id order: with 6 nests open, entry 6 names nest 6 as the next one.
NestPresenter::NestPresenter() : SPresenter("NestPresenter") {
    for (int32_t i = 0; i < MAX_NEST_COUNT; ++i)
        UnlockList[static_cast<size_t>(i)] = i;
}

NestPresenter::~NestPresenter() = default;

void NestPresenter::OnInit() {
    _option = DataManager::instance().gameDataOption;
    CheckInitNestData();
}

void NestPresenter::Update(float dt) {
    SPresenter::Update(dt);
    // Auto merging waits until the main scene has reported its start, and the interval does not
    // run down before that.
    if (!Player::game().isEnterMainScene) return;
    _autoMergeInterval -= dt;
    if (_autoMergeInterval <= 0) {
        CheckAutoMerge();
        // The interval is set anew rather than added to, so one very long frame leads to a single
        // check and not to a series of them.
        _autoMergeInterval = GameConst::AutoMergeInterval;
    }
}

void NestPresenter::MarkDirty() {
    _option->SetDirty(true);
}

// Creates the missing ones of nests 0 to 5 as unlocked. Existing records stay untouched, so the
// call does no harm to a saved game. Nests 0 and 1 start with a level 1 cat each, which gives a
// new player a pair to merge.
void NestPresenter::CheckInitNestData() {
    auto& dict = _option->data()->nestDict;
    bool created = false;
    for (int32_t id = 0; id < kInitialNests; ++id) {
        if (dict.count(id)) continue;
        SaveData::NestDataItem item;
        item.isUnlock = true;
        if (id < 2) {
            item.type = Nest_Type_Cat;
            item.catId = 1;
        }
        dict.emplace(id, item);
        created = true;
    }
    if (created) MarkDirty();
}

// Looks without creating, unlike GetNestSaveData: a null result means that the nest has no record,
// which the callers treat as a locked or unusable nest.
const SaveData::NestDataItem* NestPresenter::FindNest(int32_t nestId) const {
    const auto& dict = _option->data()->nestDict;
    auto it = dict.find(nestId);
    return it == dict.end() ? nullptr : &it->second;
}

// Returns a reference into the saved record and creates the entry on first access, so even a read
// through this method can change the save. An id outside the board throws; the methods that change
// nests therefore check the id before they come here.
SaveData::NestDataItem& NestPresenter::GetNestSaveData(int32_t nestId) {
    if (!ValidNest(nestId))
        throw std::out_of_range("NestPresenter: no nest " + std::to_string(nestId));
    auto& dict = _option->data()->nestDict;
    auto it = dict.find(nestId);
    if (it == dict.end()) {
        it = dict.emplace(nestId, SaveData::NestDataItem{}).first;
        MarkDirty();
    }
    if (it->second.type.empty()) {
        it->second.type = Nest_Type_empty;
        MarkDirty();
    }
    return it->second;
}

// Copies the saved nest into a value for the view, so later changes to the board do not reach a
// bean already handed out.
NestInfoBean NestPresenter::GetShowInfoById(int32_t nestId) {
    const auto& nest = GetNestSaveData(nestId);
    NestInfoBean bean;
    bean.nestId = nestId;
    bean.type = nest.type;
    bean.catId = nest.catId;
    bean.swPrizeId = nest.swPrizeId;
    bean.isUnlock = nest.isUnlock;
    bean.typePageName = nest.type;
    if (nest.isUnlock && nest.type == Nest_Type_Cat)
        bean.catInfo = Player::cat().GetCatInfoById(nest.catId);
    // The plus sign changes the page name alone; type keeps the saved kind, so IsEmpty and the
    // other tests on the bean still work.
    if (!nest.isUnlock && nestId == GetNextUnlockNestId()) {
        bean.isPlusSign = true;
        bean.typePageName = "plus";
    }
    return bean;
}

std::vector<NestInfoBean> NestPresenter::GetNestInfoList() {
    std::vector<NestInfoBean> list;
    list.reserve(MAX_NEST_COUNT);
    for (int32_t id = 0; id < MAX_NEST_COUNT; ++id)
        list.push_back(GetShowInfoById(id));
    return list;
}

// Uses the number of open nests as an index into UnlockList, which is right as long as nests are
// opened in that order. With 6 open the answer is entry 6; with a full board it is -1.
int32_t NestPresenter::GetNextUnlockNestId() const {
    const int32_t count = GetUnlockedNestCount();
    return count >= MAX_NEST_COUNT ? -1 : UnlockList[static_cast<size_t>(count)];
}

int32_t NestPresenter::GetUnlockedNestCount() const {
    int32_t count = 0;
    for (const auto& [id, nest] : _option->data()->nestDict) {
        if (nest.isUnlock) ++count;
    }
    return count;
}

int32_t NestPresenter::GetUnlockNestCount() const {
    return GetUnlockedNestCount();
}

// Gives the first free nest in the dictionary's order, or -1. Locked nests are skipped although
// their kind is empty too, and so are nests in the lock list, which are open but still held back.
int32_t NestPresenter::GetEmptyNestId() const {
    for (const auto& [id, nest] : _option->data()->nestDict) {
        // Sizes compare first: the walk runs every frame over a full board.
        if (nest.isUnlock && std::string_view(nest.type) == Nest_Type_empty && !IsInLockList(id))
            return id;
    }
    return -1;
}

bool NestPresenter::IsAllNestFull() const {
    return GetEmptyNestId() == -1;
}

bool NestPresenter::IsAllNestUnlock() const {
    // A nest without a record is a locked one: the board is not complete until all 25
    // are unlocked, whether or not the view has read every nest yet.
    return GetUnlockedNestCount() >= MAX_NEST_COUNT;
}

// Also false for a locked nest or one without a record. The lock list is not considered here,
// unlike in GetEmptyNestId.
bool NestPresenter::IsNestEmpty(int32_t nestId) const {
    const auto* nest = FindNest(nestId);
    return nest && nest->isUnlock && nest->type == Nest_Type_empty;
}

// -1 stands for no record as well as for no level. A box can return a level too, so check the kind
// before treating the result as a cat.
int32_t NestPresenter::GetCatId(int32_t nestId) const {
    const auto* nest = FindNest(nestId);
    return nest ? nest->catId : -1;
}

bool NestPresenter::IsInLockList(int32_t nestId) const {
    return std::find(_lockNestList.begin(), _lockNestList.end(), nestId) != _lockNestList.end();
}

// Boxes come up from the opening level up to but not including the closing level. With limits 5
// and 20, level 5 may give a box and level 20 always gives a cat. The chance is drawn only inside
// that range.
std::string NestPresenter::GetRandomCdBtnType() const {
    const auto& num = JsonMeta::numConfig();
    const int32_t m = Player::cat().maxUnlockCatId();
    if (m >= num.box_open_catLv && m < num.box_close_catLv &&
        Master::RandomUtil::IsInChance(Player::gameSdkData().boxShowRatio))
        return Nest_Type_Box;
    return Nest_Type_Cat;
}

// Activity and level are checked before the draw. The result is random, so OnMerge asks once per
// merge.
bool NestPresenter::AllowShowSwChip() const {
    if (!EconomyLinks::IsSwActivityStarted()) {
        if (Util::IsLog) LogDebug("sweepstakes activity not started, no chip");
        return false;
    }
    const int32_t m = Player::cat().maxUnlockCatId();
    const int32_t open = JsonMeta::numConfig().sw_open_catLv;
    if (m < open) {
        if (Util::IsLog)
            LogDebug("sweepstakes chip locked, catLv " + std::to_string(m) + "/" +
                     std::to_string(open));
        return false;
    }
    return Master::RandomUtil::IsInChance(Player::gameSdkData().sw_puzzle_show_ratio);
}

// The order of the tests decides which code the caller sees: the same nest first, then unusable
// nests, then different levels. The level limit comes last because it matters only for a matching
// pair.
ResultCode NestPresenter::AllowMerge(int32_t from, int32_t to) const {
    if (from == to) return ResultCode::SameNest;
    const auto* a = FindNest(from);
    const auto* b = FindNest(to);
    if (!a || !b || !a->isUnlock || !b->isUnlock || a->type != Nest_Type_Cat ||
        b->type != Nest_Type_Cat)
        return ResultCode::InvalidNest;
    if (a->catId != b->catId) return ResultCode::CatIdDiff;
    // A merge produces level + 1, so two cats of the highest level must be refused or the result
    // would lie outside the valid range.
    if (a->catId >= GameConst::max_catId) return ResultCode::MaxCatIdLimit;
    return ResultCode::Ok;
}

ResultCode NestPresenter::AllowMoveToEmptyNest(int32_t from, int32_t to) const {
    // During the first guide step cats cannot be moved to a free nest, so the starting pair is
    // left for the merge.
    if (Player::game().guideId() == kGuideNoMoveStep) return ResultCode::IsGuiding;
    if (from == to) return ResultCode::SameNest;
    const auto* a = FindNest(from);
    // Only a cat moves, and only into an unlocked nest: a locked nest is "empty" too, and a
    // cat put there would be out of the player's reach.
    if (a && a->isUnlock && a->type == Nest_Type_Cat && IsNestEmpty(to)) return ResultCode::Ok;
    return ResultCode::InvalidNest;
}

ResultCode NestPresenter::AllowSwitch(int32_t from, int32_t to) const {
    if (from == to) return ResultCode::SameNest;
    const auto* a = FindNest(from);
    const auto* b = FindNest(to);
    if (!a || !b || !a->isUnlock || !b->isUnlock || a->type != Nest_Type_Cat ||
        b->type != Nest_Type_Cat)
        return ResultCode::InvalidNest;
    // Equal cats are a case for AllowMerge, not for a switch; exchanging them would change
    // nothing.
    if (a->catId == b->catId) return ResultCode::CatIdEqual;
    return ResultCode::Ok;
}

// The meaning of id follows the kind: a prize for a chip, a level for a cat or box, and nothing
// for an empty nest. All checks come before the first write, so a refused call leaves the nest as
// it was.
void NestPresenter::SetNestType(int32_t nestId, const std::string& type, int32_t id) {
    if (!ValidNest(nestId) || !IsKnownType(type) || !ValidLevelFor(type, id)) {
        Util::LogErrorLine(ToLogMessage("SetNestType refused, nestId=", nestId, type, id));
        return;
    }
    auto& nest = GetNestSaveData(nestId);
    nest.type = type;
    if (type == Nest_Type_SwChip) {
        // The cat level is not touched here, so a chip nest may still carry the level of its
        // former cat; the kind tells which field counts.
        nest.swPrizeId = id;
    } else if (type == Nest_Type_Cat || type == Nest_Type_Box) {
        nest.catId = id;
    } else {
        nest.catId = -1;
    }
    MarkDirty();
    EmitNest(GameEventType::OnNestChanged, nestId);
}

// isNewObtain separates gaining a cat from relocating one. Purchases, merges and opened boxes pass
// true and count towards collection, achievement and task; moves and switches pass false,
// otherwise dragging a cat around would count as progress.
void NestPresenter::SetCatToNest(int32_t nestId, int32_t catId, bool isNewObtain) {
    if (!ValidNest(nestId) || !ValidCat(catId)) {
        Util::LogErrorLine(ToLogMessage("SetCatToNest refused, nestId=", nestId, "catId=", catId));
        return;
    }
    auto& nest = GetNestSaveData(nestId);
    nest.catId = catId;
    nest.type = Nest_Type_Cat;
    if (isNewObtain) {
        _option->data()->catCollectCount += 1;
        const int32_t achieveId = EconomyLinks::GetCollectAchieveId(catId);
        if (achieveId != -1) EconomyLinks::OnAchieveAction(achieveId);
        EconomyLinks::OnTaskAction(kTaskNewCat);
    }
    MarkDirty();
    // Sent after the record is written, so a listener that reads the nest finds the new cat.
    EmitNest(GameEventType::OnNestChanged, nestId);
}

void NestPresenter::SetNestEmpty(int32_t nestId) {
    if (!ValidNest(nestId)) return;
    auto& nest = GetNestSaveData(nestId);
    nest.catId = -1;
    nest.type = Nest_Type_empty;
    MarkDirty();
    EmitNest(GameEventType::OnNestChanged, nestId);
}

// Opens a nest as empty. Ids outside the board, including the -1 of GetNextUnlockNestId, and nests
// already open are ignored, so neither the record nor the listeners notice a repeated call.
void NestPresenter::UnlockNest(int32_t nestId, bool needLock) {
    if (!ValidNest(nestId)) return;
    auto& nest = GetNestSaveData(nestId);
    if (nest.isUnlock) return;
    nest.isUnlock = true;
    nest.type = Nest_Type_empty;
    MarkDirty();
    // Must precede the event: otherwise a listener that fills free nests could use this one before
    // it is held back. RemoveFromLockList releases it.
    if (needLock) Add2LockList(nestId);
    EmitNest(GameEventType::OnNestUnlock, nestId);
}

void NestPresenter::Add2LockList(int32_t nestId) {
    // An id is kept once, however often it is added.
    if (!IsInLockList(nestId)) _lockNestList.push_back(nestId);
}

void NestPresenter::RemoveFromLockList(int32_t nestId) {
    _lockNestList.erase(std::remove(_lockNestList.begin(), _lockNestList.end(), nestId),
                        _lockNestList.end());
}

// Two counters with different lives: mergeTime is progress to the next nest and returns to 0 on an
// automatic unlock, totalMergeTime goes on counting.
void NestPresenter::AddMergeTime() {
    auto& data = *_option->data();
    data.mergeTime += 1;
    data.totalMergeTime += 1;
    MarkDirty();
}

// Opens at most one nest per call, once the merges since the last automatic unlock reach the
// number configured for the next nest.
void NestPresenter::CheckAutoUnlockNest() {
    if (IsAllNestUnlock()) return;
    const int32_t id = GetNextUnlockNestId();
    const auto& list = JsonMeta::numConfig().nestUnlock;
    // The configuration list is indexed by nest id. A missing entry means that the nest is not
    // opened by merging.
    if (id < 0 || static_cast<size_t>(id) >= list.size()) return;
    const int32_t need = list[static_cast<size_t>(id)].mergeCount;
    auto& data = *_option->data();
    if (data.mergeTime >= need) {
        UnlockNest(id, true);
        // Surplus merges are not carried over: with 5 needed and 7 counted, the next nest starts
        // from 0 and not from 2.
        data.mergeTime = 0;
        MarkDirty();
        if (Util::IsLog)
            LogDebug("merge count achieve，auto unlock nestId=" + std::to_string(id),
                     "progress=" + std::to_string(data.mergeTime) + "/" + std::to_string(need));
    }
    if (Util::IsLog)
        LogDebug("merge count change, next NestId to unlock=" + std::to_string(id),
                 "progress=" + std::to_string(data.mergeTime) + "/" + std::to_string(need));
}

// Merges into the target nest: two cats of level 3 leave a level 4 cat in to, and from becomes
// empty or receives a sweepstakes chip. If the merge is refused, the result holds just the code
// and nothing has changed.
MergeResult NestPresenter::OnMerge(int32_t from, int32_t to, bool /*isAutoMerge*/) {
    MergeResult result;
    result.Code = AllowMerge(from, to);
    if (result.Code != ResultCode::Ok) return result;
    // Read before the write below, which replaces the level in this nest.
    const int32_t oldId = GetNestSaveData(to).catId;
    const int32_t newId = oldId + 1;
    SetCatToNest(to, newId, true);
    if (AllowShowSwChip()) {
        SetNestType(from, Nest_Type_SwChip, EconomyLinks::GetRandomSwPrizeId());
    } else {
        SetNestEmpty(from);
    }
    auto& cat = Player::cat();
    // Compared with the highest level before this merge, so IsNewUnlock is true only for the first
    // cat of its level.
    if (newId <= GameConst::max_catId && newId > cat.maxUnlockCatId()) {
        cat.SetMaxUnlockCatId(newId);
        result.IsNewUnlock = true;
    }
    // The merge is counted first so that it can itself complete the number needed for the next
    // nest.
    AddMergeTime();
    CheckAutoUnlockNest();
    // By now both nests, the highest level and a possible unlock are stored, so listeners see the
    // finished state.
    Player::gameListener().EmitEvent(GameEventType::OnMergeFinish);
    EconomyLinks::OnTaskAction(kTaskMerge);
    EconomyLinks::OnAchieveAction(kAchieveMerge);
    result.OldCatId = oldId;
    result.NewCatId = newId;
    return result;
}

MoveToEmptyNestResult NestPresenter::OnMoveToEmptyNest(int32_t from, int32_t to) {
    MoveToEmptyNestResult result;
    result.Code = AllowMoveToEmptyNest(from, to);
    if (result.Code != ResultCode::Ok) return result;
    // The level must be taken before the source is emptied, since that sets it to -1.
    const int32_t level = GetNestSaveData(from).catId;
    SetCatToNest(to, level, false);
    SetNestEmpty(from);
    MarkDirty();
    result.CatId = level;
    return result;
}

SwitchResult NestPresenter::OnSwitch(int32_t from, int32_t to) {
    SwitchResult result;
    result.Code = AllowSwitch(from, to);
    if (result.Code != ResultCode::Ok) return result;
    // Both levels are saved first, because the first of the two writes overwrites one of them.
    result.FromCatId = GetNestSaveData(from).catId;
    result.ToCatId = GetNestSaveData(to).catId;
    SetCatToNest(from, result.ToCatId, false);
    SetCatToNest(to, result.FromCatId, false);
    return result;
}

RecycleResult NestPresenter::OnRecycle(int32_t nestId) {
    RecycleResult result;
    const auto* nest = FindNest(nestId);
    if (!nest || !nest->isUnlock || nest->type != Nest_Type_Cat) {
        result.Code = ResultCode::InvalidNest;
        return result;
    }
    // nest points into the live record, and SetNestEmpty resets its level. The level and the gold
    // are therefore worked out before the nest is cleared.
    result.CatId = nest->catId;
    result.Gold = Player::cat().GetRecycleGold(result.CatId);
    Player::reward().AddGold(result.Gold, false, false);
    SetNestEmpty(nestId);
    result.Code = ResultCode::Ok;
    return result;
}

// Places a bought or rewarded cat in the first free nest. The way decides the follow-up: a shop
// purchase asks the view to refresh the nest now, a quick purchase chooses the next quick-buy cat.
AddCatResult NestPresenter::BuyCat(int32_t catId, int32_t way, bool isAdReward) {
    AddCatResult result;
    if (!ValidCat(catId)) {
        Util::LogErrorLine(ToLogMessage("BuyCat refused, catId=", catId));
        result.Code = ResultCode::Error;
        return result;
    }
    // The nest is looked up before the payment, so a full board costs the player no gold.
    const int32_t nestId = GetEmptyNestId();
    if (nestId == -1) {
        result.Code = ResultCode::LackEmptyNest;
        return result;
    }
    result.CatId = catId;
    result.NestId = nestId;
    // An ad reward skips the payment and otherwise runs through the same steps as a purchase.
    result.Code = isAdReward ? ResultCode::Ok : Player::cat().BuyCatByGold(catId);
    // A refused payment changes nothing and counts for no task or achievement.
    if (result.Code != ResultCode::Ok) return result;
    SetCatToNest(nestId, catId, true);
    if (way == BuyWayShop) {
        EmitNest(GameEventType::RefreshNestNow, nestId);
    } else if (way == BuyWayQuick) {
        RefreshQuickBuyCatId();
    }
    EconomyLinks::OnTaskAction(kTaskBuy);
    EconomyLinks::OnAchieveAction(kAchieveBuy);
    return result;
}

// Delivers what the countdown button offers. A cat needs a real level, while a box may come with
// -1. A full board is reported as LackEmptyNest and changes nothing.
AddCatResult NestPresenter::RewardByCdCatBtn(const std::string& type, int32_t catId) {
    AddCatResult result;
    if ((type != Nest_Type_Cat && type != Nest_Type_Box) || !ValidLevelFor(type, catId)) {
        Util::LogErrorLine(ToLogMessage("RewardByCdCatBtn refused", type, catId));
        result.Code = ResultCode::Error;
        return result;
    }
    const int32_t nestId = GetEmptyNestId();
    if (nestId == -1) {
        result.Code = ResultCode::LackEmptyNest;
        return result;
    }
    if (type == Nest_Type_Cat) {
        // A cat counts as newly obtained at once; a box counts later, when OpenBox takes the cat
        // out.
        SetCatToNest(nestId, catId, true);
    } else {
        SetNestType(nestId, type, catId);
    }
    result.Code = ResultCode::Ok;
    result.CatId = catId;
    result.NestId = nestId;
    return result;
}

// Hands out up to count deliveries missed while away. The first one takes the kind already
// promised by the countdown button, later ones are drawn. With count = 3 and a box pending, a box
// comes first and two random kinds follow.
void NestPresenter::RewardOfflineCdCat(int32_t count) {
    if (count <= 0) return;
    auto& data = *_option->data();
    bool attempted = false;
    for (auto it = data.nestDict.begin(); it != data.nestDict.end() && count > 0; ++it) {
        if (it->second.type != Nest_Type_empty) continue;
        std::string kind;
        if (!attempted && data.cdCatData.type) {
            kind = *data.cdCatData.type;
        } else {
            kind = GetRandomCdBtnType();
        }
        // Offline boxes get their level here instead of -1, so OpenBox has no need to draw one for
        // them.
        const int32_t level = kind == Nest_Type_Box ? Player::cat().GetBoxCatId() : data.cdCatLv;
        // The nest is chosen by this call itself, not by the loop's iterator. It writes to
        // existing records and inserts none, so the iterator stays usable.
        RewardByCdCatBtn(kind, level);
        --count;
        attempted = true;
    }
    // The promised delivery has been used, so the button needs a new one.
    if (attempted) Player::game().RefreshCdCatData();
    Player::gameListener().EmitEvent(GameEventType::RefreshAllNestNow);
}

// Replaces the box by a cat in the same nest. A level passed in goes first, then the one stored in
// the box, and last a drawn one.
ResultCode NestPresenter::OpenBox(int32_t nestId, int32_t catId) {
    const auto* nest = FindNest(nestId);
    if (!nest || !nest->isUnlock || nest->type != Nest_Type_Box) return ResultCode::InvalidNest;
    int32_t level = catId == -1 ? nest->catId : catId;
    // A box of the free-cat button was placed without a level: its cat is drawn now.
    if (level == -1) level = Player::cat().GetBoxCatId();
    // Checked before the write, so a bad level leaves the box closed and counts for no task.
    if (!ValidCat(level)) return ResultCode::Error;
    SetCatToNest(nestId, level, true);
    EconomyLinks::OnTaskAction(kTaskOpenBox);
    EconomyLinks::OnAchieveAction(kAchieveOpenBox);
    return ResultCode::Ok;
}

void NestPresenter::RefreshQuickBuyCatId() {
    _option->data()->quickBuyCatId = Player::cat().GetQuickBuyCatId();
    MarkDirty();
}

SameCatNests NestPresenter::Get2SameCatNests() {
    // The dictionary is a member and keeps its content between calls; without clearing it, ids
    // from an earlier board would form false pairs.
    _sameCatDict.clear();
    for (const auto& [id, nest] : _option->data()->nestDict) {
        if (nest.type != Nest_Type_Cat) continue;
        auto& list = _sameCatDict[nest.catId];
        list.push_back(id);
        // Stops at the first level seen twice. If the walk meets levels 1, 2, 3, 2 in nests 0 to
        // 3, the pair is nests 1 and 3. Cats of the highest level are collected but never
        // returned, as they cannot merge.
        if (list.size() >= 2 && nest.catId < GameConst::max_catId)
            return SameCatNests{list[0], list[1], ResultCode::Ok};
    }
    return SameCatNests{0, 0, ResultCode::Error};
}

void NestPresenter::CheckAutoMerge() {
    if (!Player::game().IsAutoMergeBuffValid()) return;
    const SameCatNests pair = Get2SameCatNests();
    if (pair.resultCode != ResultCode::Ok) return;
    // A pair with a held nest is left alone, and no other pair is looked for until the next
    // interval.
    if (IsInLockList(pair.nestId1) || IsInLockList(pair.nestId2)) return;
    if (Util::IsLog)
        Util::LogDebug(TAG, "auto merge fromNestId=" + std::to_string(pair.nestId2),
                       "toNestId=" + std::to_string(pair.nestId1));
    // Only announces the pair, with the source first and the target second, so the result is meant
    // for the nest found first. The board itself is not changed here.
    Player::gameListener().EmitEvent(GameEventType::AutoMerge, {pair.nestId2, pair.nestId1});
}

void NestPresenter::UnlockAllNest_Test() {
    // Walks the nests that have a record. UnlockNest finds each of them and adds none, so the loop
    // over the same dictionary stays valid.
    for (auto& [id, nest] : _option->data()->nestDict) {
        if (!nest.isUnlock) UnlockNest(id, false);
    }
}

void NestPresenter::UnlockNextNest_Test() {
    // On a fully open board the id is -1, which UnlockNest ignores.
    UnlockNest(GetNextUnlockNestId(), false);
}

void NestPresenter::AutoUnlockNext_Test() {
    // Follows the normal rule, so it opens a nest only if enough merges were counted.
    CheckAutoUnlockNest();
}

void NestPresenter::FillAllNest_Test() {
    // The upper level is one below the highest unlocked level but at least 1: a highest level of 5
    // gives 4, and 1 gives 1.
    const int32_t top = std::max(1, Player::cat().maxUnlockCatId() - 1);
    for (auto& [id, nest] : _option->data()->nestDict) {
        if (nest.isUnlock && nest.type == Nest_Type_empty)
            SetCatToNest(id, Master::RandomUtil::FromTo(1, top), true);
    }
    Player::gameListener().EmitEvent(GameEventType::RefreshAllNestNow);
}

void NestPresenter::OpenAllBox_Test() {
    for (auto& [id, nest] : _option->data()->nestDict) {
        // A box stored with -1 passes that value on, and OpenBox then draws its cat.
        if (nest.isUnlock && nest.type == Nest_Type_Box) OpenBox(id, nest.catId);
    }
    Player::gameListener().EmitEvent(GameEventType::RefreshAllNestNow);
}

void NestPresenter::ClearAllNest_Test() {
    for (auto& [id, nest] : _option->data()->nestDict) {
        // Cats are removed without the gold that OnRecycle would pay; locked nests stay as they
        // are.
        if (nest.isUnlock) SetNestEmpty(id);
    }
}

}  // namespace Presenter
