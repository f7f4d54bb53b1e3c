package com.corvane.interf;

/** A/B content of a group arrived (isCache: from the device's cache), on the SDK's threads. */
public interface ISdkAbCallback {
    void OnAbSuccess(String abName, boolean isCache);
}
