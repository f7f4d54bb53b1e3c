package com.corvane.interf;

/** Network time became available, called on the SDK's threads. */
public interface ISdkNtpCallback {
    void OnNtpGet();
}
