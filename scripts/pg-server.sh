#!/usr/bin/env bash
# A private PostgreSQL server for the tests, in a folder of its own, listening only on a Unix socket
# in that folder (no TCP port); no other server on the machine is touched.
#
#   scripts/pg-server.sh start DIR   makes DIR/data with initdb, starts the server, prints the
#                                    connection string the tests take from ORVAN_TEST_PG
#   scripts/pg-server.sh stop DIR    stops that server and removes DIR
#   scripts/pg-server.sh halt DIR [fast|immediate]
#                                    stops that server (default fast) and keeps DIR and its data
#   scripts/pg-server.sh resume DIR  starts the halted server of DIR again
#
# With ORVAN_PG_DURABLE=1 at start, commits wait for their WAL to reach the server's files
# (synchronous_commit on), so that a server stopped with "immediate" loses no reported commit.
#
# As root (initdb refuses root) the server runs as the unprivileged user orvanpg, made when missing,
# and DIR belongs to that user. Where the binaries are not in PATH they are looked for where Debian
# puts them (/usr/lib/postgresql/<version>/bin).
set -euo pipefail

pg_bin() {
  if command -v initdb >/dev/null 2>&1; then
    dirname "$(command -v initdb)"
    return
  fi
  local d
  d=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
  if [ -z "$d" ] || [ ! -x "$d/initdb" ]; then
    echo "pg-server: no PostgreSQL server binaries (initdb) found; install the package postgresql" >&2
    exit 1
  fi
  echo "$d"
}

as_owner() {  # runs the command as the server's owner
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u orvanpg -- "$@"
  else
    "$@"
  fi
}

# Starts the server of DIR/data (made by start) with the settings of this script.
start_server() {
  local bin=$1 dir=$2 commit=off
  [ "$(cat "$dir/durable" 2>/dev/null || true)" = "1" ] && commit=on
  # Sockets only, in the folder; fsync off: the tests need no crash safety of the OS.
  as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
    -o "-c listen_addresses='' -c unix_socket_directories='$dir' -c max_connections=300 -c fsync=off \
        -c full_page_writes=off -c synchronous_commit=$commit" start >/dev/null || {
    cat "$dir/server.log" >&2
    exit 1
  }
}

cmd=${1:-}
dir=${2:-}
if [ -z "$cmd" ] || [ -z "$dir" ]; then
  echo "usage: $0 start|stop|halt|resume DIR" >&2
  exit 2
fi

case "$cmd" in
  start)
    bin=$(pg_bin)
    mkdir -p "$dir"
    dir=$(cd "$dir" && pwd)
    user=$(id -un)
    if [ "$(id -u)" -eq 0 ]; then
      id -u orvanpg >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin orvanpg
      chown orvanpg "$dir"
      chmod 700 "$dir"
      user=orvanpg
    fi
    as_owner "$bin/initdb" -D "$dir/data" -U "$user" -A trust -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 ||
      as_owner "$bin/initdb" -D "$dir/data" -U "$user" -A trust -E UTF8 --locale=C >"$dir/initdb.log" 2>&1 || {
        cat "$dir/initdb.log" >&2
        exit 1
      }
    echo "${ORVAN_PG_DURABLE:-0}" >"$dir/durable"
    start_server "$bin" "$dir"
    echo "host=$dir dbname=postgres user=$user"
    ;;
  stop)
    [ -d "$dir" ] || exit 0
    if [ -f "$dir/data/postmaster.pid" ]; then
      bin=$(pg_bin)
      as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    fi
    rm -rf "$dir"
    ;;
  halt)
    mode=${3:-fast}
    case "$mode" in fast | immediate) ;; *)
      echo "usage: $0 halt DIR [fast|immediate]" >&2
      exit 2
      ;;
    esac
    bin=$(pg_bin)
    as_owner "$bin/pg_ctl" -D "$dir/data" -m "$mode" -w -t 60 stop >/dev/null
    ;;
  resume)
    start_server "$(pg_bin)" "$(cd "$dir" && pwd)"
    ;;
  *)
    echo "usage: $0 start|stop|halt|resume DIR" >&2
    exit 2
    ;;
esac
