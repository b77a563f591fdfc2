package org.quorrin.test;

/** An older host that lacks the exit dialog: the bridge's calls to it must be silent no-ops. */
public final class BareHost {
    private BareHost() {}

    public static String getVersionName() {
        return "0.9-bare";
    }
}
