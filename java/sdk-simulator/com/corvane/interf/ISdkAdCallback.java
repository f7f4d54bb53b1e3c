package com.corvane.interf;

/** Advert events of one position, called on the SDK's threads. */
public interface ISdkAdCallback {
    void OnRewarded(int position);

    void OnAdClosed(int position);

    void OnAdFail(int position);

    void OnAdClick(int position);

    void OnAdShow(int position);
}
