#!/bin/sh
# Runs one test program in a network namespace of its own (loopback up, 10.99.0.1/24 with its
# broadcast on lo as the fake adapter subnet), so tests that bind the Art-Net port never meet
# the sockets of test programs running beside them. Without the rights for a namespace the
# program runs in the one it was started in (scripts/test.sh already made that one private).
if unshare -n true 2>/dev/null; then
  exec unshare -n sh -c 'ip link set lo up; ip addr add 10.99.0.1/24 brd + dev lo; exec "$@"' \
    in-own-network "$@"
fi
exec "$@"
