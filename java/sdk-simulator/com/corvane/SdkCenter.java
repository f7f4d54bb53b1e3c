package com.corvane;

import com.corvane.interf.ISdkAbCallback;
import com.corvane.interf.ISdkAdCallback;
import com.corvane.interf.ISdkNtpCallback;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.ThreadFactory;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * A stand-in for the maker's SDK on the desktop. It answers like the real one: adverts load
 * after a delay and report on the SDK's own threads, rewarded videos end after a few seconds
 * (or are closed without reward), A/B content arrives a while after start and changes when
 * asked, network time arrives a moment after start.
 *
 * <p>Settings are system properties "corvane.sim.NAME" (the game passes its launch options as
 * such), changeable at run time with {@link #configure}:
 *
 * <ul>
 *   <li>video: "reward" (default) or "close" (the player closes the video early, no reward)
 *   <li>videoMillis (3000), adLoadMillis (500), abDelayMillis (1000), ntpDelayMillis (300),
 *       interstitialMillis (800)
 *   <li>fill: "true" (default) or "false" (no advert ever loads)
 *   <li>log: the log switch, "false" by default
 *   <li>notch (0), region ("US"), language ("en"), country ("US"), crashId ("")
 *   <li>ntpStart: network time at start, ms since 1970; the machine's clock when unset
 *   <li>throw: comma-separated method names that throw, to try the game's error handling
 * </ul>
 *
 * <p>Every call the game makes is recorded ({@link #calls}, the latest ten thousand) as its name
 * and its arguments.
 */
public final class SdkCenter {
    private static final String PREFIX = "corvane.sim.";
    private static final java.util.regex.Pattern NUMBER = java.util.regex.Pattern.compile("-?\\d+(\\.\\d+)?");
    private static final Map<String, String> overrides = new java.util.concurrent.ConcurrentHashMap<>();

    // After the settings it reads.
    public static volatile SdkCenter sInstance = new SdkCenter();

    private final ScheduledExecutorService ads = executor("corvane-ads");
    private final ScheduledExecutorService remote = executor("corvane-remote");
    private final long startNanos = System.nanoTime();
    private final long ntpStart;
    // The latest calls; older ones are dropped so a long run stays small.
    private static final int KEPT_CALLS = 10000;
    private final java.util.ArrayDeque<String> calls = new java.util.ArrayDeque<>();

    private final Object lock = new Object();
    private final Set<Integer> cached = new HashSet<>();
    private final Set<Integer> loading = new HashSet<>();
    private final Map<Integer, List<ISdkAdCallback>> adListeners = new LinkedHashMap<>();
    private final Map<String, List<ISdkAbCallback>> abListeners = new LinkedHashMap<>();
    private final List<ISdkNtpCallback> ntpListeners = new ArrayList<>();
    private final Map<String, String> abValues = new LinkedHashMap<>();
    private boolean abArrived;
    private boolean ntpArrived;
    private boolean started;
    private final AtomicInteger rewardAdTimes = new AtomicInteger();
    private final AtomicInteger fullAdTimes = new AtomicInteger();

    private SdkCenter() {
        String start = setting("ntpStart", "");
        ntpStart = start.isEmpty() ? System.currentTimeMillis() : Long.parseLong(start);
        abValues.put("lucky_gold_state", "1");
        abValues.put("fun_rate_state", "1");
        abValues.put("lucky_gift_state", "1");
        abValues.put("lucky_gift_open", "3");
        abValues.put("merge_amazon", "1");
        abValues.put("online_bouns", "1");
        abValues.put("audit_mode_switch", "2");
    }

    // ---- for tests and testers --------------------------------------------------------------

    /** Changes a setting for the calls that follow. */
    public static void configure(String name, String value) {
        overrides.put(name, value);
    }

    /** A new SDK as after a fresh start; the old one's threads end. */
    public static void reset() {
        SdkCenter old = sInstance;
        overrides.clear();
        sInstance = new SdkCenter();
        old.ads.shutdownNow();
        old.remote.shutdownNow();
    }

    /** The calls so far, oldest first: name, then the arguments, separated by "|". */
    public String[] calls() {
        synchronized (calls) {
            return calls.toArray(new String[0]);
        }
    }

    /**
     * A/B content changes on the server: member `key` of every group becomes `value` (a JSON
     * number when it reads as one, else a string), and the listeners of every group hear of it.
     */
    public void changeAbValue(String key, String value) {
        synchronized (lock) {
            abValues.put(key, value);
            abArrived = true;
        }
        remote.execute(() -> notifyAllAb(false));
    }

    /**
     * Sends `rounds` times the events show, click, reward, close to the listeners of positions
     * first .. first + threads - 1, each position from a thread of its own, all at once.
     */
    public void burst(int first, int threads, int rounds) throws InterruptedException {
        List<Thread> senders = new ArrayList<>();
        java.util.concurrent.CountDownLatch go = new java.util.concurrent.CountDownLatch(1);
        for (int t = 0; t < threads; ++t) {
            final int position = first + t;
            Thread sender = new Thread(() -> {
                try {
                    go.await();
                } catch (InterruptedException e) {
                    return;
                }
                for (int r = 0; r < rounds; ++r) {
                    for (ISdkAdCallback cb : listenersOf(position, null)) {
                        cb.OnAdShow(position);
                        cb.OnAdClick(position);
                        cb.OnRewarded(position);
                        cb.OnAdClosed(position);
                    }
                }
            }, "corvane-burst-" + t);
            sender.start();
            senders.add(sender);
        }
        go.countDown();
        for (Thread sender : senders) sender.join();
    }

    /** Sends one event to the listeners of a position on the calling thread (benchmarks). */
    public void sendAdClick(int position) {
        for (ISdkAdCallback cb : listenersOf(position, null)) cb.OnAdClick(position);
    }

    // ---- the SDK ----------------------------------------------------------------------------

    public void OnGameInit() {
        record("OnGameInit");
        synchronized (lock) {
            if (started) return;
            started = true;
        }
        remote.schedule(() -> {
            synchronized (lock) {
                abArrived = true;
            }
            notifyAllAb(false);
        }, millis("abDelayMillis", 1000), TimeUnit.MILLISECONDS);
        remote.schedule(() -> {
            List<ISdkNtpCallback> listeners;
            synchronized (lock) {
                ntpArrived = true;
                listeners = new ArrayList<>(ntpListeners);
            }
            for (ISdkNtpCallback cb : listeners) cb.OnNtpGet();
        }, millis("ntpDelayMillis", 300), TimeUnit.MILLISECONDS);
    }

    public void LoadAd(int position) {
        record("LoadAd", position);
        load(position, null);
    }

    public void LoadRewardAd(int position) {
        record("LoadRewardAd", position);
        load(position, null);
    }

    public boolean HadCache(int position) {
        record("HadCache", position);
        synchronized (lock) {
            return cached.contains(position);
        }
    }

    public boolean ShowOpenAd(int position, String bean, ISdkAdCallback callback) {
        record("ShowOpenAd", position, bean, callback);
        return showInterstitial(position, callback);
    }

    public boolean ShowAd(int position, String bean, ISdkAdCallback callback) {
        record("ShowAd", position, bean, callback);
        return showInterstitial(position, callback);
    }

    public boolean Load2ShowAd(int position, String bean, ISdkAdCallback callback) {
        record("Load2ShowAd", position, bean, callback);
        if (showInterstitial(position, callback)) return true;
        load(position, () -> showInterstitial(position, callback));
        return false;
    }

    public void Load2ShowRewardAd(int position, String bean, ISdkAdCallback callback) {
        record("Load2ShowRewardAd", position, bean, callback);
        if (!showVideo(position, callback)) load(position, () -> showVideo(position, callback));
    }

    public boolean ShowRewardAd(int position, String bean, ISdkAdCallback callback) {
        record("ShowRewardAd", position, bean, callback);
        if (showVideo(position, callback)) return true;
        ads.execute(() -> {
            for (ISdkAdCallback cb : listenersOf(position, callback)) cb.OnAdFail(position);
        });
        return false;
    }

    public void AdPageShow(int position, String bean) {
        record("AdPageShow", position, bean);
    }

    public void AdPageClick(int position, String bean) {
        record("AdPageClick", position, bean);
    }

    public void AddAdListener(int position, ISdkAdCallback callback) {
        record("AddAdListener", position, callback);
        synchronized (lock) {
            List<ISdkAdCallback> list = adListeners.computeIfAbsent(position, p -> new ArrayList<>());
            if (!containsSame(list, callback)) list.add(callback);
        }
    }

    public void AddAbListener(String group, ISdkAbCallback callback) {
        record("AddAbListener", group, callback);
        boolean arrived;
        synchronized (lock) {
            abListeners.computeIfAbsent(group, g -> new ArrayList<>()).add(callback);
            arrived = abArrived;
        }
        // A listener that comes late hears of the content already there, as from the cache.
        if (arrived) remote.execute(() -> callback.OnAbSuccess(group, true));
    }

    public void AddNtpListener(ISdkNtpCallback callback) {
        record("AddNtpListener", callback);
        boolean arrived;
        synchronized (lock) {
            ntpListeners.add(callback);
            arrived = ntpArrived;
        }
        if (arrived) remote.execute(callback::OnNtpGet);
    }

    public void PostAbRequest(String group) {
        record("PostAbRequest", group);
        remote.schedule(() -> {
            List<ISdkAbCallback> listeners;
            synchronized (lock) {
                abArrived = true;
                listeners = new ArrayList<>(abListeners.getOrDefault(group, List.of()));
            }
            for (ISdkAbCallback cb : listeners) cb.OnAbSuccess(group, false);
        }, millis("abDelayMillis", 1000), TimeUnit.MILLISECONDS);
    }

    public String GetAbContent(String group) {
        record("GetAbContent", group);
        synchronized (lock) {
            if (!abArrived) return "";
            StringBuilder json = new StringBuilder("{");
            for (Map.Entry<String, String> member : abValues.entrySet()) {
                if (json.length() > 1) json.append(',');
                json.append(quote(member.getKey())).append(':');
                String v = member.getValue();
                json.append(NUMBER.matcher(v).matches() ? v : quote(v));
            }
            return json.append('}').toString();
        }
    }

    public long GetCurrentNtpTime() {
        record("GetCurrentNtpTime");
        return ntpStart + (System.nanoTime() - startNanos) / 1_000_000L;
    }

    public boolean HadInitNtpTime() {
        record("HadInitNtpTime");
        synchronized (lock) {
            return ntpArrived;
        }
    }

    public void Statics512(String eventName, String text) {
        record("Statics512", eventName, text);
    }

    public void Statics513(String eventName, String text) {
        record("Statics513", eventName, text);
    }

    public boolean GetLogSwitch() {
        record("GetLogSwitch");
        return Boolean.parseBoolean(setting("log", "false"));
    }

    public String GetCrashReportId() {
        record("GetCrashReportId");
        return setting("crashId", "");
    }

    public boolean IsUpdateUser() {
        record("IsUpdateUser");
        return false;
    }

    public String GetEmail() {
        record("GetEmail");
        return "support@mewvale.example";
    }

    public String GetAppName() {
        record("GetAppName");
        return "Mewvale";
    }

    public void Jump2EmailForReal() {
        record("Jump2EmailForReal");
    }

    public boolean IsNetworkOk() {
        record("IsNetworkOk");
        return true;
    }

    public String GetCurrentRegion() {
        record("GetCurrentRegion");
        return setting("region", "US");
    }

    public String GetSysLanguageCode() {
        record("GetSysLanguageCode");
        return setting("language", "en");
    }

    public String GetSysCountryCode() {
        record("GetSysCountryCode");
        return setting("country", "US");
    }

    public void Jump2PrivacyCenter() {
        record("Jump2PrivacyCenter");
    }

    public void Jump2TermsUseCenter() {
        record("Jump2TermsUseCenter");
    }

    public void Jump2Email() {
        record("Jump2Email");
    }

    public void Jump2GpMark() {
        record("Jump2GpMark");
    }

    public void Jump2FbPage() {
        record("Jump2FbPage");
    }

    public boolean IsLoadingReady() {
        record("IsLoadingReady");
        synchronized (lock) {
            return abArrived;
        }
    }

    public int GetNotchScreen() {
        record("GetNotchScreen");
        return Integer.parseInt(setting("notch", "0"));
    }

    public int GetRewardAdTimes() {
        record("GetRewardAdTimes");
        return rewardAdTimes.get();
    }

    public int GetFullAdTimes() {
        record("GetFullAdTimes");
        return fullAdTimes.get();
    }

    // ---- inner working ----------------------------------------------------------------------

    private void load(int position, Runnable then) {
        synchronized (lock) {
            if (cached.contains(position)) {
                if (then != null) ads.execute(then);
                return;
            }
            if (loading.contains(position) && then == null) return;
            loading.add(position);
        }
        ads.schedule(() -> {
            boolean fill = Boolean.parseBoolean(setting("fill", "true"));
            synchronized (lock) {
                loading.remove(position);
                if (fill) cached.add(position);
            }
            if (!fill) {
                for (ISdkAdCallback cb : listenersOf(position, null)) cb.OnAdFail(position);
            } else if (then != null) {
                then.run();
            }
        }, millis("adLoadMillis", 500), TimeUnit.MILLISECONDS);
    }

    private boolean take(int position) {
        synchronized (lock) {
            return cached.remove(position);
        }
    }

    private boolean showInterstitial(int position, ISdkAdCallback callback) {
        if (!take(position)) return false;
        fullAdTimes.incrementAndGet();
        ads.execute(() -> {
            for (ISdkAdCallback cb : listenersOf(position, callback)) cb.OnAdShow(position);
        });
        ads.schedule(() -> {
            for (ISdkAdCallback cb : listenersOf(position, callback)) cb.OnAdClosed(position);
        }, millis("interstitialMillis", 800), TimeUnit.MILLISECONDS);
        return true;
    }

    private boolean showVideo(int position, ISdkAdCallback callback) {
        if (!take(position)) return false;
        boolean rewarded = !"close".equals(setting("video", "reward"));
        ads.execute(() -> {
            for (ISdkAdCallback cb : listenersOf(position, callback)) cb.OnAdShow(position);
        });
        ads.schedule(() -> {
            List<ISdkAdCallback> targets = listenersOf(position, callback);
            if (rewarded) {
                rewardAdTimes.incrementAndGet();
                for (ISdkAdCallback cb : targets) cb.OnRewarded(position);
            }
            for (ISdkAdCallback cb : targets) cb.OnAdClosed(position);
        }, millis("videoMillis", 3000), TimeUnit.MILLISECONDS);
        return true;
    }

    // The position's listeners and the show's own callback, each once.
    private List<ISdkAdCallback> listenersOf(int position, ISdkAdCallback extra) {
        List<ISdkAdCallback> list;
        synchronized (lock) {
            list = new ArrayList<>(adListeners.getOrDefault(position, List.of()));
        }
        if (extra != null && !containsSame(list, extra)) list.add(extra);
        return list;
    }

    private void notifyAllAb(boolean isCache) {
        Map<String, List<ISdkAbCallback>> copy = new LinkedHashMap<>();
        synchronized (lock) {
            for (Map.Entry<String, List<ISdkAbCallback>> e : abListeners.entrySet())
                copy.put(e.getKey(), new ArrayList<>(e.getValue()));
        }
        for (Map.Entry<String, List<ISdkAbCallback>> e : copy.entrySet())
            for (ISdkAbCallback cb : e.getValue()) cb.OnAbSuccess(e.getKey(), isCache);
    }

    private static boolean containsSame(List<?> list, Object item) {
        for (Object o : list) {
            if (o == item) return true;
        }
        return false;
    }

    private void record(String method, Object... args) {
        StringBuilder line = new StringBuilder(method);
        for (Object a : args) {
            line.append('|');
            if (a instanceof ISdkAdCallback) line.append("ISdkAdCallback");
            else if (a instanceof ISdkAbCallback) line.append("ISdkAbCallback");
            else if (a instanceof ISdkNtpCallback) line.append("ISdkNtpCallback");
            else line.append(a);
        }
        synchronized (calls) {
            if (calls.size() >= KEPT_CALLS) calls.removeFirst();
            calls.addLast(line.toString());
        }
        String failing = setting("throw", "");
        if (failing.isEmpty()) return;
        for (String name : failing.split(",")) {
            if (name.equals(method)) throw new IllegalStateException("simulated failure in " + method);
        }
    }

    private static String setting(String name, String fallback) {
        String value = overrides.get(name);
        if (value != null) return value;
        return System.getProperty(PREFIX + name, fallback);
    }

    private static long millis(String name, long fallback) {
        return Long.parseLong(setting(name, Long.toString(fallback)));
    }

    private static String quote(String s) {
        StringBuilder out = new StringBuilder("\"");
        for (char c : s.toCharArray()) {
            if (c == '"' || c == '\\') out.append('\\').append(c);
            else if (c < 0x20) out.append(String.format("\\u%04x", (int) c));
            else out.append(c);
        }
        return out.append('"').toString();
    }

    private static ScheduledExecutorService executor(String name) {
        AtomicInteger count = new AtomicInteger();
        ThreadFactory factory = r -> {
            Thread t = new Thread(r, name + "-" + count.incrementAndGet());
            // The SDK's threads never keep the game's process alive.
            t.setDaemon(true);
            return t;
        };
        return Executors.newScheduledThreadPool(1, factory);
    }
}
