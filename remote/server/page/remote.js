// The desk's web remote: one page, served by the desk itself, over the WebSocket at /desk (see
// docs/remote.md). Every control carries the desk's accessible name and value; a finger, the mouse and the
// keyboard drive it alike through pointer and key events.

const WORDS = {
  en: { lost: "Connection lost: reconnecting…", code: "Pairing code", pair: "Pair", centre: "centre",
        left: "left", right: "right",
        unpaired: "Not paired: enter the code that the desk shows under Remote Control." },
  de: { lost: "Verbindung verloren: neuer Versuch…", code: "Kopplungscode", pair: "Koppeln", centre: "Mitte",
        left: "links", right: "rechts",
        unpaired: "Nicht gekoppelt: Geben Sie den Code ein, den das Pult unter Fernbedienung zeigt." },
  fr: { lost: "Connexion perdue : reconnexion…", code: "Code d'appairage", pair: "Appairer", centre: "centre",
        left: "gauche", right: "droite",
        unpaired: "Non appairé : saisissez le code que la console affiche sous Télécommande." },
  es: { lost: "Conexión perdida: reconectando…", code: "Código de emparejamiento", pair: "Emparejar",
        centre: "centro", left: "izquierda", right: "derecha",
        unpaired: "Sin emparejar: escriba el código que la mesa muestra en Control remoto." },
};
// The feature buttons stand on the strips they belong to on the desk.
const FEATURE_STRIPS = { MicSelect: "Mic", Boost: "Mic", Loopback: "Input", Stereo: "Input", Mono: "Input",
                         "3D": "Master" };
const SWITCH_CAPTIONS = { Mute: "M", Solo: "S", Record: "R" };
const THREE_DEE = ["3D Off", "3D Low", "3D Mid", "3D Hi"];
const TOKEN = "orvalo.token";
const THUMB = { fader: 28, pan: 16 };

let language = (navigator.language || "en").slice(0, 2);
let socket = null;
let paired = false;
let retry = 500;
let ranges = {};
let names = {};
const shown = {};   // the value each control shows
const views = {};   // key -> { element, show(value) }
const held = new Set(); // controls under a finger: the desk's echoes wait until it lets go
let pending = {};
let frameAsked = false;

const word = (name) => (WORDS[language] || WORDS.en)[name];
const status = (text) => { document.getElementById("status").textContent = text || ""; };

function deviceName() {
  const agent = navigator.userAgent;
  const platform = /Android/.test(agent) ? "Android" : /iPhone|iPad/.test(agent) ? "iOS"
    : /Linux/.test(agent) ? "Linux" : /Mac/.test(agent) ? "macOS" : /Windows/.test(agent) ? "Windows" : "";
  const browser = /Firefox\//.test(agent) ? "Firefox" : /Chrom/.test(agent) ? "Chromium"
    : /Safari\//.test(agent) ? "Safari" : "Browser";
  return platform ? `${browser} on ${platform}` : browser;
}

function pairingCode() {
  return new URLSearchParams(location.hash.slice(1)).get("pair");
}

function showPairing(reason) {
  const form = document.getElementById("pairing");
  document.getElementById("code-label").textContent = word("code");
  document.getElementById("pair").textContent = word("pair");
  form.hidden = false;
  status(reason || word("unpaired"));
}

function connect() {
  const code = pairingCode();
  const token = localStorage.getItem(TOKEN);
  if (!code && !token) {
    showPairing();
    return;
  }
  paired = false;
  socket = new WebSocket(`ws://${location.host}/desk`);
  socket.onopen = () => {
    socket.send(JSON.stringify(code ? { pair: code, device: deviceName() } : { token }));
  };
  socket.onmessage = (event) => receive(JSON.parse(event.data));
  socket.onclose = () => {
    socket = null;
    if (!paired && !pairingCode() && !localStorage.getItem(TOKEN)) {
      return; // refused: the pairing form is up
    }
    document.body.classList.add("lost");
    status(word("lost"));
    setTimeout(connect, retry);
    retry = Math.min(retry * 2, 5000);
  };
}

function receive(message) {
  if (message.token) {
    localStorage.setItem(TOKEN, message.token);
    history.replaceState(null, "", location.pathname);
  }
  if (message.error) {
    if (!paired) {
      localStorage.removeItem(TOKEN);
      history.replaceState(null, "", location.pathname);
      showPairing(message.error);
    } else {
      status(message.error);
    }
  }
  if (message.desk) {
    paired = true;
    retry = 500;
    language = message.language || "en";
    document.documentElement.lang = language;
    document.getElementById("pairing").hidden = true;
    document.body.classList.remove("lost");
    status("");
    build(message);
  }
  if (message.changed) {
    for (const [key, value] of Object.entries(message.changed)) {
      shown[key] = value;
      if (!held.has(key) && views[key]) views[key].show(value);
    }
  }
  if (message.labels) showLabels(message.labels);
}

function send(key, value) {
  pending[key] = value;
  if (!frameAsked) {
    frameAsked = true;
    // One message a frame, however fast a finger moves.
    requestAnimationFrame(() => {
      frameAsked = false;
      if (socket && paired && Object.keys(pending).length) socket.send(JSON.stringify({ set: pending }));
      pending = {};
    });
  }
}

function stripOf(key) {
  return key.includes(".") ? key.split(".")[1] : FEATURE_STRIPS[key];
}

function build(message) {
  const desk = document.getElementById("desk");
  desk.replaceChildren();
  for (const key of Object.keys(views)) delete views[key];
  names = message.names || {};
  ranges = {};
  const strips = new Map();
  for (const control of message.controls) {
    ranges[control.key] = control;
    const strip = stripOf(control.key);
    if (!strips.has(strip)) strips.set(strip, []);
    strips.get(strip).push(control.key);
  }
  for (const [strip, keys] of strips) {
    const column = document.createElement("section");
    column.className = "strip";
    column.dataset.strip = strip;
    const name = document.createElement("div");
    name.className = "name";
    column.append(name);
    const switches = document.createElement("div");
    switches.className = "switches";
    const features = document.createElement("div");
    features.className = "features";
    for (const key of keys) {
      const role = key.split(".")[0];
      if (role === "Volume") column.append(slider(key, "fader"));
      else if (role === "Pan") column.insertBefore(slider(key, "pan"), column.children[1] || null);
      else if (SWITCH_CAPTIONS[role]) switches.append(toggle(key, SWITCH_CAPTIONS[role], role.toLowerCase()));
      else features.append(toggle(key, featureCaption(key, message.desk[key]), "feature"));
    }
    column.append(switches, features);
    desk.append(column);
  }
  Object.assign(shown, message.desk);
  for (const [key, value] of Object.entries(message.desk)) if (views[key]) views[key].show(value);
  showLabels(message.labels || {});
  desk.setAttribute("aria-busy", "false");
}

function showLabels(labels) {
  for (const [strip, label] of Object.entries(labels)) {
    const name = document.querySelector(`.strip[data-strip="${CSS.escape(strip)}"] .name`);
    if (name) name.textContent = label;
  }
}

function featureCaption(key, value) {
  switch (key) {
    case "MicSelect": return value ? "MIC 2" : "MIC 1";
    case "Boost": return "B";
    case "Loopback": return "In-2-Out";
    case "Stereo": return "ST";
    case "Mono": return "MO";
    case "3D": return THREE_DEE[value] || "3D";
    default: return key;
  }
}

function slider(key, kind) {
  const range = ranges[key];
  const step = range.step || 1;
  const element = document.createElement("div");
  element.className = `slider ${kind}`;
  element.tabIndex = 0;
  element.setAttribute("role", "slider");
  element.setAttribute("aria-label", names[key] || key);
  element.setAttribute("aria-orientation", kind === "pan" ? "horizontal" : "vertical");
  element.setAttribute("aria-valuemin", range.low);
  element.setAttribute("aria-valuemax", range.high);
  element.dataset.key = key;
  const thumb = document.createElement("div");
  thumb.className = "thumb";
  element.append(thumb);
  const span = range.high - range.low;
  const show = (value) => {
    const fraction = (value - range.low) / span;
    if (kind === "pan") thumb.style.left = `calc(${fraction * 100}% - ${fraction * THUMB.pan}px)`;
    else thumb.style.top = `calc(${(1 - fraction) * 100}% - ${(1 - fraction) * THUMB.fader}px)`;
    element.setAttribute("aria-valuenow", value);
    element.setAttribute("aria-valuetext", kind === "pan" ? panText(value) : levelText(key, value));
  };
  const move = (value) => {
    const next = Math.max(range.low, Math.min(range.high, Math.round(value / step) * step));
    show(next);
    if (next !== element._last) {
      element._last = next;
      send(key, next);
    }
  };
  const fromPointer = (event) => {
    const rect = element.getBoundingClientRect();
    const fraction = kind === "pan"
      ? (event.clientX - rect.left - THUMB.pan / 2) / (rect.width - THUMB.pan)
      : 1 - (event.clientY - rect.top - THUMB.fader / 2) / (rect.height - THUMB.fader);
    move(range.low + Math.max(0, Math.min(1, fraction)) * span);
  };
  element.addEventListener("pointerdown", (event) => {
    element.setPointerCapture(event.pointerId);
    held.add(key);
    element._last = shown[key];
    fromPointer(event);
    event.preventDefault();
  });
  element.addEventListener("pointermove", (event) => {
    if (element.hasPointerCapture(event.pointerId)) fromPointer(event);
  });
  const release = () => {
    held.delete(key);
    if (shown[key] !== undefined) show(shown[key]);
  };
  element.addEventListener("pointerup", release);
  element.addEventListener("pointercancel", release);
  element.addEventListener("keydown", (event) => {
    const now = shown[key] ?? range.low;
    const moves = { ArrowUp: step, ArrowRight: step, ArrowDown: -step, ArrowLeft: -step, PageUp: 4 * step,
                    PageDown: -4 * step };
    if (event.key in moves) move(now + moves[event.key]);
    else if (event.key === "Home") move(range.low);
    else if (event.key === "End") move(range.high);
    else return;
    shown[key] = Math.max(range.low, Math.min(range.high, now + (moves[event.key] || 0)));
    event.preventDefault();
  });
  views[key] = { element, show };
  return element;
}

// As the desk says a level: "-4.5 dB", "0.0 dB", "+12.0 dB", the mic's boost counted.
function levelText(key, value) {
  const decibels = ranges[key].decibels;
  if (!decibels) return String(value);
  const level = decibels[value - ranges[key].low] + (key === "Volume.Mic" && shown.Boost ? 20 : 0);
  const magnitude = Math.abs(level).toFixed(1);
  return magnitude === "0.0" ? "0.0 dB" : `${level > 0 ? "+" : "-"}${magnitude} dB`;
}

function panText(value) {
  if (value === 0) return word("centre");
  return `${word(value < 0 ? "left" : "right")} ${Math.round(Math.abs(value) * 100 / 30)} %`;
}

function toggle(key, caption, kind) {
  const button = document.createElement("button");
  button.type = "button";
  button.className = kind;
  button.textContent = caption;
  button.dataset.key = key;
  button.setAttribute("aria-label", names[key] || key);
  const show = (value) => {
    button.setAttribute("aria-pressed", value ? "true" : "false");
    if (kind === "feature") button.textContent = featureCaption(key, value);
  };
  button.addEventListener("click", () => {
    const now = shown[key] || 0;
    // A record source is left by choosing another, as on the desk; 3D steps through its modes.
    const next = key === "3D" ? (now + 1) % 4 : /^(Record\.|Stereo$|Mono$)/.test(key) ? 1 : now ? 0 : 1;
    send(key, next);
  });
  views[key] = { element: button, show };
  return button;
}

document.getElementById("pairing").addEventListener("submit", (event) => {
  event.preventDefault();
  const code = document.getElementById("code").value.trim();
  if (!code) return;
  history.replaceState(null, "", `${location.pathname}#pair=${encodeURIComponent(code)}`);
  document.getElementById("pairing").hidden = true;
  status("");
  connect();
});
window.addEventListener("hashchange", () => { if (pairingCode() && !socket) connect(); });
connect();
