#include "sim/BalanceSimulator.h"

#include <algorithm>
#include <any>
#include <system_error>
#include <utility>

#include "economy/BigInt.h"
#include "economy/CatPresenter.h"
#include "economy/GamePresenter.h"
#include "economy/GuideSteps.h"
#include "economy/NestPresenter.h"
#include "economy/RewardPresenter.h"
#include "economy/records/NestDataItem.h"
#include "economy/records/NumConfig.h"
#include "features/achievements/AchievementPresenter.h"
#include "features/offline/OfflinePresenter.h"
#include "features/tasks/TaskPresenter.h"
#include "framework/Util.h"
#include "framework/World.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/VirtualClock.h"
#include "sdk/AdPointId.h"
#include "sdk/AdPresenter.h"
#include "shell/GameConst.h"
#include "shell/JsonMeta.h"
#include "shell/Player.h"
#include "sim/BalanceReport.h"

namespace Sim {

using Master::ResultCode;
using Presenter::NestPresenter;

namespace {
// The main scene's grant on entering (the record's own 1000 come with a new game).
constexpr int64_t kStartGold = 1000;
constexpr float kFreeCatCountdown = 10.0f;
// Completed tasks and achievements are claimed this often while playing.
constexpr int64_t kClaimEvery = 30;
// Double gold is renewed when less than this is left.
constexpr int32_t kRenewX2Below = 60;
constexpr int64_t kTargetSamples = 600;
// The first minute of a session spends what the time away paid.
constexpr int64_t kReturnSeconds = 60;
}  // namespace

// One run: owns the world for its lifetime and plays as the profile says.
class BalanceSimulator::Play {
  public:
    Play(const Options& options, const SimProfile& profile, int64_t span)
        : _profile(profile), _span(span) {
        _sampleEvery = options.sampleEvery > 0
                           ? options.sampleEvery
                           : std::max<int64_t>(1, (span + kTargetSamples - 1) / kTargetSamples);
        Master::World::Options world;
        world.dataDir = options.workDir;
        world.resourceDir = options.resourceDir;
        world.virtualClockStart = options.clockStart;
        world.seed = options.seed;
        Master::World::Create(world);
        Master::World::virtualClock()->SetFrameStep(1.0);
        Player::instance().CheckInit();
        Master::Util::IsLog = false;
        // The clock has its time after the first second.
        Master::World::frameLoop().RunFrame();
        EnterMainScene();
    }

    ~Play() {
        if (Player::HasInstance()) Player::RemoveAllGameListener(this);
        Master::World::Destroy();
    }
    Play(const Play&) = delete;
    Play& operator=(const Play&) = delete;

    BalanceRun Run() {
        _run.profile = _profile.name;
        _run.span = _span;
        Sample();
        // The run ends with the span or when the last level is reached: the game has no
        // more to pace after that.
        while (_time < _span && !Finished()) {
            const int64_t session = _profile.alwaysOn()
                                        ? _span - _time
                                        : std::min(_profile.sessionSeconds, _span - _time);
            BalanceSession record;
            record.start = _time;
            record.incomeAtStart = IncomeLog10();
            int64_t played = 0;
            for (; played < session && !Finished(); ++played) {
                PlaySecond();
                if (played + 1 == kReturnSeconds) record.incomeAfterReturn = IncomeLog10();
            }
            _run.playedSeconds += played;
            record.incomeAtEnd = IncomeLog10();
            // A session cut short by the last level says nothing about the time away.
            if (played > kReturnSeconds) _run.sessions.push_back(record);
            if (_profile.alwaysOn() || Finished()) break;
            const int64_t away = std::min(_profile.periodSeconds - session, _span - _time);
            if (away > 0) Away(away);
        }
        if (_run.samples.back().time != _time) Sample();
        return std::move(_run);
    }

  private:
    static bool Finished() { return Player::cat().maxUnlockCatId() >= GameConst::max_catId; }

    void EnterMainScene() {
        auto& game = Player::game();
        Player::reward().AddGold(BigInt(kStartGold), false, false);
        // A player past the guide: the free cats of the time away are delivered.
        game.guideId(GuideSteps::kClosingMessage + 1);
        game.isEnterMainScene = true;
        Player::cat().GetCatInfoList();
        for (int id = 0; id < NestPresenter::MAX_NEST_COUNT; ++id)
            Player::nest().GetNestSaveData(id);
        _freeCatRunTime = game.GetCdCatRunTime();
        // As the main scene: the offline dialog takes a long absence, and its claim (or its
        // video) pays it.
        Player::gameListener().ShowOfflineDialog(this, [this] { ClaimOffline(); });
    }

    void PlaySecond() {
        Master::World::frameLoop().RunFrame();
        ++_time;
        auto& game = Player::game();
        if (_profile.videos) KeepDoubleGold();
        BigInt income = Player::cat().GetTotalSecondAutoGold();
        if (game.GetBuffLeftDuration(Presenter::GamePresenter::BUFF_GOLD_X2) >= 1) income *= 2;
        Player::reward().AddGold(income);
        RunFreeCatButton();
        OpenBoxes();
        MergeAll();
        BuyCats();
        if (Player::nest().IsAllNestFull() &&
            Player::nest().Get2SameCatNests().resultCode != ResultCode::Ok)
            RecycleLowest();
        if (_time % kClaimEvery == 0) ClaimRewards();
        Record();
    }

    // The app is closed for `seconds`; the game pays the absence when it comes back.
    void Away(int64_t seconds) {
        ClaimRewards();
        auto& loop = Master::World::frameLoop();
        loop.SetPaused(true);
        const int64_t end = _time + seconds;
        // Nothing changes while away: the samples of the gap show the state left behind.
        while ((_time / _sampleEvery + 1) * _sampleEvery < end) {
            _time = (_time / _sampleEvery + 1) * _sampleEvery;
            Sample();
        }
        _time = end;
        Master::World::virtualClock()->AdvanceWallClock(static_cast<double>(seconds));
        loop.SetPaused(false);
    }

    void ClaimOffline() {
        auto& offline = Player::offline();
        const int64_t t = offline.offlineTime();
        if (t <= 0) return;
        const BigInt reward = offline.GetOfflineReward(t);
        offline.ClearOfflineTime();
        int32_t mul = 1;
        if (_profile.videos && Presenter::OfflinePresenter::GetOfferType(t) == 2) {
            Player::ad().OnVideoAdFinish(AdPointId::Video_Offline);
            mul = 2;
        }
        offline.PayDialogReward(reward, mul);
    }

    void KeepDoubleGold() {
        auto& game = Player::game();
        if (!game.IsRewardX2Open()) return;
        if (game.GetBuffLeftDuration(Presenter::GamePresenter::BUFF_GOLD_X2) >= kRenewX2Below)
            return;
        Player::ad().OnVideoAdFinish(AdPointId::Video_X2);
        game.RewardBuffDuration(Presenter::GamePresenter::BUFF_GOLD_X2,
                                GameConst::buff_duration_gold_X2);
    }

    // As the free-cat button: its countdown runs with play time and each tap takes a second
    // off; when it is done and a nest is free the cat or box drops and the next one is drawn.
    void RunFreeCatButton() {
        auto& game = Player::game();
        game.SaveCdCatTime();
        _freeCatRunTime = std::min(_freeCatRunTime + 1.0f, kFreeCatCountdown) +
                          static_cast<float>(_profile.freeCatTapsPerSecond);
        if (_freeCatRunTime < kFreeCatCountdown || Player::nest().IsAllNestFull()) return;
        _freeCatRunTime = 0;
        const auto info = game.GetCdCatInfo();
        Player::nest().RewardByCdCatBtn(info.type, info.catId);
        game.RefreshCdCatData();
    }

    // Boxes are opened at once, after the upgrade video when the profile watches videos.
    void OpenBoxes() {
        auto& nest = Player::nest();
        for (int id = 0; id < NestPresenter::MAX_NEST_COUNT; ++id) {
            const auto& n = nest.GetNestSaveData(id);
            if (!n.isUnlock || n.type != NestPresenter::Nest_Type_Box) continue;
            int level = Player::cat().GetBoxCatId();
            if (_profile.videos) {
                Player::ad().OnVideoAdFinish(AdPointId::Video_FreeUpgrade);
                level =
                    std::min(level + JsonMeta::numConfig().box_catLv_deltaLv, GameConst::max_catId);
            }
            nest.OpenBox(id, level);
        }
    }

    void MergeAll() {
        auto& nest = Player::nest();
        while (true) {
            // The board's unlock effects are over by the next drag.
            for (int id = 0; id < NestPresenter::MAX_NEST_COUNT; ++id)
                nest.RemoveFromLockList(id);
            const auto pair = nest.Get2SameCatNests();
            if (pair.resultCode != ResultCode::Ok) return;
            if (nest.OnMerge(pair.nestId2, pair.nestId1, false).Code != ResultCode::Ok) return;
        }
    }

    // The quick-buy cat whenever it is affordable and a nest is free; with videos also the
    // day's rewarded quick buys when it is not.
    void BuyCats() {
        auto& nest = Player::nest();
        while (nest.GetEmptyNestId() != -1) {
            const int level = Player::game().quickBuyCatId();
            if (Player::cat().CanBuyCat(level)) {
                if (nest.BuyCat(level, NestPresenter::BuyWayQuick, false).Code != ResultCode::Ok)
                    return;
            } else if (_profile.videos && Player::ad().AllowShowQuickBuyCatAd()) {
                Player::ad().OnVideoAdFinish(AdPointId::Video_Qucik_Buy);
                if (nest.BuyCat(level, NestPresenter::BuyWayQuick, true).Code != ResultCode::Ok)
                    return;
            } else {
                return;
            }
            MergeAll();
        }
    }

    void RecycleLowest() {
        auto& nest = Player::nest();
        int lowest = -1;
        for (int id = 0; id < NestPresenter::MAX_NEST_COUNT; ++id) {
            const auto& n = nest.GetNestSaveData(id);
            if (n.isUnlock && n.type == NestPresenter::Nest_Type_Cat &&
                (lowest == -1 || n.catId < nest.GetNestSaveData(lowest).catId))
                lowest = id;
        }
        if (lowest != -1) nest.OnRecycle(lowest);
    }

    void ClaimRewards() {
        auto& tasks = Player::task();
        for (const auto& bean : tasks.GetShowList())
            if (bean.state == "complete") tasks.OnClaimReward(bean.taskId, bean.rewardGold);
        auto& achievements = Player::achievement();
        const std::vector<int32_t> ids = achievements.GetShowList();
        for (int32_t id : ids)
            achievements.OnClaimReward(id, achievements.GetReward(id));
    }

    void Record() {
        const int level = Player::cat().maxUnlockCatId();
        _run.reachedAt.try_emplace(level, _time);
        if (_time % _sampleEvery == 0 || _time == _span) Sample();
    }

    static double IncomeLog10() {
        return BalanceReport::Log10OfDecimal(Player::cat().GetTotalSecondAutoGold().ToString());
    }

    void Sample() {
        BalanceSample s;
        s.time = _time;
        s.level = Player::cat().maxUnlockCatId();
        s.gold = Player::reward().gold().ToString();
        s.goldPerSecond = Player::cat().GetTotalSecondAutoGold().ToString();
        auto& nest = Player::nest();
        for (int id = 0; id < NestPresenter::MAX_NEST_COUNT; ++id) {
            const auto& n = nest.GetNestSaveData(id);
            if (!n.isUnlock) continue;
            ++s.nestsOpen;
            if (n.type != NestPresenter::Nest_Type_empty) ++s.nestsFilled;
        }
        _run.samples.push_back(std::move(s));
    }

    const SimProfile& _profile;
    const int64_t _span;
    int64_t _sampleEvery = 1;
    int64_t _time = 0;
    float _freeCatRunTime = 0;
    BalanceRun _run;
};

BalanceSimulator::BalanceSimulator(Options options) : _options(std::move(options)) {}

BalanceSimulator::~BalanceSimulator() = default;

BalanceRun BalanceSimulator::Run(const SimProfile& profile, int64_t span) {
    // The run's save goes away with the run, also when it stops with an error.
    struct WorkDir {
        const std::filesystem::path& path;
        ~WorkDir() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    } workDir{_options.workDir};
    std::error_code ec;
    std::filesystem::remove_all(_options.workDir, ec);
    std::filesystem::create_directories(_options.workDir);
    Play play(_options, profile, span);
    return play.Run();
}

}  // namespace Sim
