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

    private static void runOnOwnThread(Runnable work) throws InterruptedException {
        Thread thread = new Thread(work, "store-callback");
        thread.start();
        thread.join();
    }
}
