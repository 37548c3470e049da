// Stands for the app's activity: it declares the two native methods through which the Java side
// reports purchases, and calls them from a thread of its own, as store callbacks do.
public final class HostActivity {
    private HostActivity() {}

    public static native void buyItemOk(String message);

    public static native void buyItemFail();

    public static void deliver_ok(String message) throws InterruptedException {
        runOnOwnThread(() -> buyItemOk(message));
    }

    public static void deliver_fail() throws InterruptedException {
        runOnOwnThread(HostActivity::buyItemFail);
    }

    // A store purchase as the app completes it: first acknowledged with the store (noted in
    // the log), then reported once through buyItemOk, from the store callback's thread.
    public static void deliver_purchase(String sku) throws InterruptedException {
        runOnOwnThread(() -> {
            Velsinor.record("acknowledge " + sku);
            buyItemOk(sku);
        });
    }

    // A message holding an unpaired surrogate, which no UTF-8 text can carry.
    public static void deliver_broken_message() throws InterruptedException {
        deliver_ok("zorvane.c.0099\ud800");
    }

    private static void runOnOwnThread(Runnable work) throws InterruptedException {
        Thread thread = new Thread(work, "store-callback");
        thread.start();
        thread.join();
    }
}
