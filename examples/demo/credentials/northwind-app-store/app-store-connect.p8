DEMO KEY of the ferroquill desktop demo workspace: a throwaway EC P-256 key, not an App Store Connect key.
-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgSuwPil/IH7TMZuLr
sgrKowfS8O/LCzKRJ1zuYCBw/UihRANCAASbZj44DVr7WVFCC7RP7lrLeFzKjQOn
n1uRseiJvizIGGSRlvAXyKYHhUbo2dftrxW5MbH6L3/MmSTTAUJzRt77
-----END PRIVATE KEY-----
