package com.mewvale.jni;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/**
 * A Java object implementing an SDK callback interface whose calls go to a C++ object. The
 * handle names the C++ object in the game's table; a handle the game has forgotten makes the
 * calls do nothing, so the SDK may keep the object as long as it likes.
 */
public final class NativeInvocationHandler implements InvocationHandler {
    private final long handle;

    private NativeInvocationHandler(long handle) {
        this.handle = handle;
    }

    /** An object implementing the interface named (binary name, with dots). */
    public static Object create(String interfaceName, long handle) throws ClassNotFoundException {
        ClassLoader loader = NativeInvocationHandler.class.getClassLoader();
        Class<?> type = Class.forName(interfaceName, false, loader);
        return Proxy.newProxyInstance(loader, new Class<?>[] {type}, new NativeInvocationHandler(handle));
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        // Identity, hashing and printing stay in Java: SDKs keep callbacks in sets and logs.
        if (method.getDeclaringClass() == Object.class) {
            switch (method.getName()) {
                case "equals":
                    return proxy == args[0];
                case "hashCode":
                    return System.identityHashCode(proxy);
                default:
                    return "NativeProxy[" + method.getDeclaringClass().getName() + "#" + handle + "]";
            }
        }
        return invokeNative(handle, method.getName(), args == null ? new Object[0] : args);
    }

    private static native Object invokeNative(long handle, String method, Object[] args);
}
