#!/usr/bin/env bash
# Starts a throwaway PostgreSQL cluster and a nats-server for one test run, exports their addresses
# for the tests and stops both when the calling shell exits. Source it:
#   . scripts/test-services.sh
# STUMPWELL_TEST_POSTGRES  a libpq URI of an empty database, over a unix socket in a temporary folder
# STUMPWELL_TEST_NATS      nats://127.0.0.1:PORT
# A service that is not installed or does not start is left out (its tests skip, saying so).

stumpwell_services_dir=$(mktemp -d /tmp/stumpwell-services.XXXXXX)
chmod 0755 "$stumpwell_services_dir"

stumpwell_stop_services() {
  if [ -n "${stumpwell_pg_data:-}" ] && [ -f "$stumpwell_pg_data/postmaster.pid" ]; then
    $stumpwell_as_owner "$stumpwell_pg_bin/pg_ctl" -D "$stumpwell_pg_data" -m fast -w stop >/dev/null 2>&1 || true
  fi
  if [ -n "${stumpwell_nats_pid:-}" ]; then
    kill "$stumpwell_nats_pid" 2>/dev/null || true
    wait "$stumpwell_nats_pid" 2>/dev/null || true
  fi
  rm -rf "$stumpwell_services_dir"
}
trap stumpwell_stop_services EXIT
# A shell ended by a signal runs no EXIT trap of its own.
trap 'stumpwell_stop_services; exit 130' INT
trap 'stumpwell_stop_services; exit 143' TERM

# PostgreSQL refuses to run as root: the cluster belongs to the postgres user when we are root.
stumpwell_pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
stumpwell_as_owner=""
if [ "$(id -u)" -eq 0 ]; then
  if id postgres >/dev/null 2>&1; then
    stumpwell_as_owner="runuser -u postgres --"
    chown postgres "$stumpwell_services_dir"
  else
    stumpwell_pg_bin=""
  fi
fi
if [ -n "$stumpwell_pg_bin" ] && [ -x "$stumpwell_pg_bin/initdb" ]; then
  stumpwell_pg_data="$stumpwell_services_dir/pg"
  if $stumpwell_as_owner "$stumpwell_pg_bin/initdb" -D "$stumpwell_pg_data" -U stumpwell -A trust --no-sync \
       >"$stumpwell_services_dir/initdb.log" 2>&1 &&
     $stumpwell_as_owner "$stumpwell_pg_bin/pg_ctl" -D "$stumpwell_pg_data" -w -l "$stumpwell_services_dir/pg.log" \
       -o "-k $stumpwell_services_dir -c listen_addresses= -c port=5432 -c fsync=off -c max_connections=200" \
       start >/dev/null 2>&1; then
    export STUMPWELL_TEST_POSTGRES="postgresql:///postgres?host=$stumpwell_services_dir&port=5432&user=stumpwell"
    echo "test services: PostgreSQL at $STUMPWELL_TEST_POSTGRES"
  else
    echo "test services: PostgreSQL did not start; its tests skip (see $stumpwell_services_dir)" >&2
    cat "$stumpwell_services_dir/initdb.log" >&2 || true
  fi
fi

if command -v nats-server >/dev/null 2>&1; then
  # A free loopback port: asked of the kernel, then handed to nats-server.
  stumpwell_nats_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
  nats-server -a 127.0.0.1 -p "$stumpwell_nats_port" >"$stumpwell_services_dir/nats.log" 2>&1 &
  stumpwell_nats_pid=$!
  for _ in $(seq 50); do
    grep -q "Server is ready" "$stumpwell_services_dir/nats.log" 2>/dev/null && break
    sleep 0.1
  done
  if grep -q "Server is ready" "$stumpwell_services_dir/nats.log"; then
    export STUMPWELL_TEST_NATS="nats://127.0.0.1:$stumpwell_nats_port"
    echo "test services: nats-server at $STUMPWELL_TEST_NATS"
  else
    echo "test services: nats-server did not start; its tests skip" >&2
  fi
fi
