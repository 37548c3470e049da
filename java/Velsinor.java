// The app's Java side as the native tests see it: every call the game makes is written to a log
// that the test reads back, queries answer what the test set, and one method always throws.
public final class Velsinor {
    private static final StringBuilder log = new StringBuilder();
    private static long queryAnswer = 1;

    private Velsinor() {}

    // Also used by the activity's stand-in to note what it did with the store.
    static synchronized void record(String line) {
        log.append(line).append('\n');
    }

    // Test controls.
    public static synchronized String take_log() {
        String text = log.toString();
        log.setLength(0);
        return text;
    }

    public static void set_query_answer(long answer) {
        queryAnswer = answer;
    }

    public static void of_throw() {
        throw new IllegalStateException("thrown on purpose");
    }

    public static String of_null_text() {
        return null;
    }

    public static String current_thread_name() {
        return Thread.currentThread().getName();
    }

    public static long thread_alive(String name) {
        for (Thread thread : Thread.getAllStackTraces().keySet())
            if (thread.getName().equals(name)) return 1;
        return 0;
    }

    public static String of_broken_text() {
        return "a\ud800b\udc00";
    }

    // Commands without arguments.
    public static void of_rate() { record("of_rate"); }
    public static void of_purchase_get_id_infos() { record("of_purchase_get_id_infos"); }
    public static void of_policy_show() { record("of_policy_show"); }
    public static void of_service_terms_show() { record("of_service_terms_show"); }
    public static void of_noad_set() { record("of_noad_set"); }

    // Calls with one text.
    public static void of_adjust_track(String token) { record("of_adjust_track " + token); }
    public static void of_money_buy1(String sku) { record("of_money_buy1 " + sku); }
    public static void of_satcic_ostrel_track(String text) { record("of_satcic_ostrel_track " + text); }
    public static void of_toast(String text) { record("of_toast " + text); }

    // Advertisements by placement and level.
    public static long of_vedio_can_play(String placement, long level) {
        record("of_vedio_can_play " + placement + " " + level);
        return queryAnswer;
    }

    public static long java_func_of_inter_can_play(String placement, long level) {
        record("java_func_of_inter_can_play " + placement + " " + level);
        return queryAnswer;
    }

    public static void of_vedio_play(String placement, long level) {
        record("of_vedio_play " + placement + " " + level);
    }

    public static void of_ad_interval_pub(String placement, long level) {
        record("of_ad_interval_pub " + placement + " " + level);
    }

    // Dates and the version name.
    public static long of_get_today_number() { return 20240131L; }
    public static long of_get_yesterday_number() { return 20240130L; }
    public static String of_static_app_version_name() { return "3.1.4-\u00e9\ud83d\ude00"; }
}
