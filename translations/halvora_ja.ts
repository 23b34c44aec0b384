<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Version: v%1rv%2</source>
        <translation type="unfinished">Version: v%1rv%2</translation>
    </message>
    <message>
        <source>Halvora ILO About </source>
        <translation type="unfinished">Halvora ILO About </translation>
    </message>
    <message>
        <source>background-color: rgb(40, 40, 40);</source>
        <translation type="unfinished">background-color: rgb(40, 40, 40);</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation type="unfinished">color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>info@halvora.example</source>
        <translation type="unfinished">info@halvora.example</translation>
    </message>
    <message>
        <source>www.halvora.example</source>
        <translation type="unfinished">www.halvora.example</translation>
    </message>
    <message>
        <source>Open Web Page</source>
        <translation type="unfinished">Open Web Page</translation>
    </message>
    <message>
        <source>Türkiye</source>
        <translation type="unfinished">Türkiye</translation>
    </message>
    <message>
        <source>Teknopark Cad. No: 12</source>
        <translation type="unfinished">Teknopark Cad. No: 12</translation>
    </message>
    <message>
        <source>34906 Pendik / Istanbul</source>
        <translation type="unfinished">34906 Pendik / Istanbul</translation>
    </message>
    <message>
        <source>Tel: +90 216 000 00 00</source>
        <translation type="unfinished">Tel: +90 216 000 00 00</translation>
    </message>
    <message>
        <source>Fax: +90 216 000 00 01</source>
        <translation type="unfinished">Fax: +90 216 000 00 01</translation>
    </message>
    <message>
        <source>Support: support@halvora.example</source>
        <translation type="unfinished">Support: support@halvora.example</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation type="unfinished">Germany</translation>
    </message>
    <message>
        <source>Tel: +49 30 0000 0000</source>
        <translation type="unfinished">Tel: +49 30 0000 0000</translation>
    </message>
    <message>
        <source>Tel: +49 30 0000 0001</source>
        <translation type="unfinished">Tel: +49 30 0000 0001</translation>
    </message>
    <message>
        <source>Lichtstrasse 7</source>
        <translation type="unfinished">Lichtstrasse 7</translation>
    </message>
    <message>
        <source>10115 Berlin</source>
        <translation type="unfinished">10115 Berlin</translation>
    </message>
    <message>
        <source>Support: support-de@halvora.example</source>
        <translation type="unfinished">Support: support-de@halvora.example</translation>
    </message>
    <message>
        <source>color: rgb(255, 141, 0);</source>
        <translation type="unfinished">color: rgb(255, 141, 0);</translation>
    </message>
    <message>
        <source>Halvora Lighting Systems</source>
        <translation type="unfinished">Halvora Lighting Systems</translation>
    </message>
</context>
<context>
    <name>AddDeviceWindow</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished">MainWindow</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished">Device Name</translation>
    </message>
    <message>
        <source>Enter device name...</source>
        <translation type="unfinished">Enter device name...</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished">IP Address</translation>
    </message>
    <message>
        <source>192.168.1.234</source>
        <translation type="unfinished">192.168.1.234</translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished">Port</translation>
    </message>
    <message>
        <source>Universe Number</source>
        <translation type="unfinished">Universe Number</translation>
    </message>
    <message>
        <source>Bind Index</source>
        <translation type="unfinished">Bind Index</translation>
    </message>
    <message>
        <source>0x</source>
        <translation type="unfinished">0x</translation>
    </message>
    <message>
        <source>I/O Type</source>
        <translation type="unfinished">I/O Type</translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished">Input</translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished">Output</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished">Add</translation>
    </message>
</context>
<context>
    <name>AnimationImportDialog</name>
    <message>
        <source>Import Animations</source>
        <translation type="unfinished">Import Animations</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Import Selected</source>
        <translation type="unfinished">Import Selected</translation>
    </message>
</context>
<context>
    <name>ArtNetAdaptorWindow</name>
    <message>
        <source>Art-Net</source>
        <translation type="unfinished">Art-Net</translation>
    </message>
    <message>
        <source>background-color: rgb(40, 40, 40);</source>
        <translation type="unfinished">background-color: rgb(40, 40, 40);</translation>
    </message>
    <message>
        <source>background-color: rgba(255, 255, 255, 0);
  color: rgb(255, 255, 255);</source>
        <translation type="unfinished">background-color: rgba(255, 255, 255, 0);
  color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Halvora Node Name:</source>
        <translation type="unfinished">Halvora Node Name:</translation>
    </message>
    <message>
        <source>QLineEdit {
   background-color: rgb(0, 26, 30);
   color: rgb(250, 140, 42);
   font-weight: bold;
   border: 1px solid rgb(100, 100, 100);
   border-radius: 3px;
   padding: 2px;
  }</source>
        <translation type="unfinished">QLineEdit {
   background-color: rgb(0, 26, 30);
   color: rgb(250, 140, 42);
   font-weight: bold;
   border: 1px solid rgb(100, 100, 100);
   border-radius: 3px;
   padding: 2px;
  }</translation>
    </message>
    <message>
        <source>Halvora-</source>
        <translation type="unfinished">Halvora-</translation>
    </message>
    <message>
        <source>QPushButton {
   background-color: rgb(0, 26, 30);
   color: white;
   border: 1px solid rgb(240, 130, 32);
   border-radius: 5px;
   width: 40px;
   height: 40px;
   padding: 0px;
  }
  QPushButton:hover {
   background-color: rgba(240, 130, 32, 50);
  }
  QPushButton:pressed {
   background-color: rgba(240, 130, 32, 100);
  }</source>
        <translation type="unfinished">QPushButton {
   background-color: rgb(0, 26, 30);
   color: white;
   border: 1px solid rgb(240, 130, 32);
   border-radius: 5px;
   width: 40px;
   height: 40px;
   padding: 0px;
  }
  QPushButton:hover {
   background-color: rgba(240, 130, 32, 50);
  }
  QPushButton:pressed {
   background-color: rgba(240, 130, 32, 100);
  }</translation>
    </message>
    <message>
        <source>⟲</source>
        <translation type="unfinished">⟲</translation>
    </message>
    <message>
        <source>QComboBox {
   background-color: rgb(0, 26, 30);
   color: rgb(250, 140, 42);
   font-weight: bold;
   border: 2px solid rgb(100, 100, 100);
   border-radius: 5px;
   padding: 3px;
  }
  QComboBox QAbstractItemView {
   background-color: black;
   color: white;
   border: 1px solid rgb(240, 130, 32);
   border-radius: 5px;
   selection-background-color: rgb(240, 130, 32);
   selection-color: rgb(0, 30, 39);
  }
  QComboBox::drop-down {
   background-color: rgb(0, 50, 59);
   border: none;
   width: 16px;
   border-radius: 3px;
  }
  QComboBox::down-arrow {
   image: url(:/icons/DownDSpinBoxIcon.png);
   width: 10px;
   height: 10px;
  }</source>
        <translation type="unfinished">QComboBox {
   background-color: rgb(0, 26, 30);
   color: rgb(250, 140, 42);
   font-weight: bold;
   border: 2px solid rgb(100, 100, 100);
   border-radius: 5px;
   padding: 3px;
  }
  QComboBox QAbstractItemView {
   background-color: black;
   color: white;
   border: 1px solid rgb(240, 130, 32);
   border-radius: 5px;
   selection-background-color: rgb(240, 130, 32);
   selection-color: rgb(0, 30, 39);
  }
  QComboBox::drop-down {
   background-color: rgb(0, 50, 59);
   border: none;
   width: 16px;
   border-radius: 3px;
  }
  QComboBox::down-arrow {
   image: url(:/icons/DownDSpinBoxIcon.png);
   width: 10px;
   height: 10px;
  }</translation>
    </message>
    <message>
        <source>Network Adapter:</source>
        <translation type="unfinished">Network Adapter:</translation>
    </message>
    <message>
        <source>QCheckBox {
   background-color: transparent;
   color: white;
   spacing: 5px;
  }
  QCheckBox::indicator {
   width: 15px;
   height: 15px;
   border: 1px solid rgba(240, 130, 32, 255);
   border-radius: 3px;
  }
  QCheckBox::indicator:checked {
   background-color: rgb(245, 130, 32);
   border: 3px solid rgb(245, 130, 32);
  }
  QCheckBox::indicator:unchecked {
   background-color: rgb(0, 26, 30);
  }</source>
        <translation type="unfinished">QCheckBox {
   background-color: transparent;
   color: white;
   spacing: 5px;
  }
  QCheckBox::indicator {
   width: 15px;
   height: 15px;
   border: 1px solid rgba(240, 130, 32, 255);
   border-radius: 3px;
  }
  QCheckBox::indicator:checked {
   background-color: rgb(245, 130, 32);
   border: 3px solid rgb(245, 130, 32);
  }
  QCheckBox::indicator:unchecked {
   background-color: rgb(0, 26, 30);
  }</translation>
    </message>
    <message>
        <source>Enable Art-Net</source>
        <translation type="unfinished">Enable Art-Net</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation type="unfinished">FPS:</translation>
    </message>
    <message>
        <source>QSpinBox {
   background-color: rgb(0, 26, 30);
   color: rgb(250, 140, 42);
   font-weight: bold;
   border: 1px solid rgb(100, 100, 100);
   border-radius: 3px;
   min-width: 55px;
   max-width: 55px;
  }
  QSpinBox QLineEdit {
   border: none;
   background: transparent;
  }
  QSpinBox::up-button, QSpinBox::down-button {
   background-color: black;
   width: 10px;
   border-radius: 2px;
  }
  QSpinBox::up-button:hover, QSpinBox::down-button:hover {
   background-color: rgb(255, 150, 50);
  }
  QSpinBox::up-button:pressed, QSpinBox::down-button:pressed {
   background-color: rgb(225, 110, 10);
  }
  QSpinBox::up-arrow {
   image: url(:/icons/UpDSpinBoxIcon.png);
   width: 10px;
   height: 10px;
  }
  QSpinBox::down-arrow {
   image: url(:/icons/DownDSpinBoxIcon.png);
   width: 10px;
   height: 10px;
  }</source>
        <translation type="unfinished">QSpinBox {
   background-color: rgb(0, 26, 30);
   color: rgb(250, 140, 42);
   font-weight: bold;
   border: 1px solid rgb(100, 100, 100);
   border-radius: 3px;
   min-width: 55px;
   max-width: 55px;
  }
  QSpinBox QLineEdit {
   border: none;
   background: transparent;
  }
  QSpinBox::up-button, QSpinBox::down-button {
   background-color: black;
   width: 10px;
   border-radius: 2px;
  }
  QSpinBox::up-button:hover, QSpinBox::down-button:hover {
   background-color: rgb(255, 150, 50);
  }
  QSpinBox::up-button:pressed, QSpinBox::down-button:pressed {
   background-color: rgb(225, 110, 10);
  }
  QSpinBox::up-arrow {
   image: url(:/icons/UpDSpinBoxIcon.png);
   width: 10px;
   height: 10px;
  }
  QSpinBox::down-arrow {
   image: url(:/icons/DownDSpinBoxIcon.png);
   width: 10px;
   height: 10px;
  }</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation type="unfinished">Save and Close</translation>
    </message>
    <message>
        <source>Dynamic Channel Mode</source>
        <translation type="unfinished">Dynamic Channel Mode</translation>
    </message>
    <message>
        <source>512 Channel Mode</source>
        <translation type="unfinished">512 Channel Mode</translation>
    </message>
    <message>
        <source>1024 Channel Mode</source>
        <translation type="unfinished">1024 Channel Mode</translation>
    </message>
    <message>
        <source>2048 Channel Mode</source>
        <translation type="unfinished">2048 Channel Mode</translation>
    </message>
    <message>
        <source>4096 Channel Mode</source>
        <translation type="unfinished">4096 Channel Mode</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation type="unfinished">Channel Mode:</translation>
    </message>
</context>
<context>
    <name>ArtNetRecordWindow</name>
    <message>
        <source>Channel Mode:</source>
        <translation type="unfinished">Channel Mode:</translation>
    </message>
    <message>
        <source>GPS Sync Compatible Record (BALNO)</source>
        <translation type="unfinished">GPS Sync Compatible Record (BALNO)</translation>
    </message>
    <message>
        <source>TOV6S Sync Compatible Record (Wired)</source>
        <translation type="unfinished">TOV6S Sync Compatible Record (Wired)</translation>
    </message>
    <message>
        <source>Dynamic Channel Mode</source>
        <translation type="unfinished">Dynamic Channel Mode</translation>
    </message>
    <message>
        <source>512 Channel Mode</source>
        <translation type="unfinished">512 Channel Mode</translation>
    </message>
    <message>
        <source>1024 Channel Mode</source>
        <translation type="unfinished">1024 Channel Mode</translation>
    </message>
    <message>
        <source>2048 Channel Mode</source>
        <translation type="unfinished">2048 Channel Mode</translation>
    </message>
    <message>
        <source>4096 Channel Mode</source>
        <translation type="unfinished">4096 Channel Mode</translation>
    </message>
</context>
<context>
    <name>AudioReactionWindow</name>
    <message>
        <source>AudioReactionWindow</source>
        <translation type="unfinished">AudioReactionWindow</translation>
    </message>
    <message>
        <source>background-color: rgb(40, 40, 40);</source>
        <translation type="unfinished">background-color: rgb(40, 40, 40);</translation>
    </message>
    <message>
        <source>QSlider { background-color: rgba(0, 0, 0, 0); }
QSlider::groove:horizontal { height: 4px; margin: 0px; border: none; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(200, 200, 200), stop:1 rgb(80, 80, 80)); }
QSlider::sub-page:horizontal { background: rgb(240, 130, 32); }
QSlider::add-page:horizontal { background: rgba(0, 0, 0, 0); }
QSlider::handle:horizontal { width: 30px; height: 12px; margin-top: -6px; margin-bottom: -6px; border: none; border-image: url(:/icons/arayuz-ses-butonu-ilo.png) 0 0 0 0 stretch stretch; }
QSlider::handle:horizontal:hover { border: 1px solid rgba(240, 130, 32, 190); }</source>
        <translation type="unfinished">QSlider { background-color: rgba(0, 0, 0, 0); }
QSlider::groove:horizontal { height: 4px; margin: 0px; border: none; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(200, 200, 200), stop:1 rgb(80, 80, 80)); }
QSlider::sub-page:horizontal { background: rgb(240, 130, 32); }
QSlider::add-page:horizontal { background: rgba(0, 0, 0, 0); }
QSlider::handle:horizontal { width: 30px; height: 12px; margin-top: -6px; margin-bottom: -6px; border: none; border-image: url(:/icons/arayuz-ses-butonu-ilo.png) 0 0 0 0 stretch stretch; }
QSlider::handle:horizontal:hover { border: 1px solid rgba(240, 130, 32, 190); }</translation>
    </message>
    <message>
        <source>background-color: rgba(0, 0, 0, 0);
color: rgb(255, 255, 255);</source>
        <translation type="unfinished">background-color: rgba(0, 0, 0, 0);
color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Low Freq. Int.</source>
        <translation type="unfinished">Low Freq. Int.</translation>
    </message>
    <message>
        <source>Mid Freq. Int.</source>
        <translation type="unfinished">Mid Freq. Int.</translation>
    </message>
    <message>
        <source>High Freq. Int.</source>
        <translation type="unfinished">High Freq. Int.</translation>
    </message>
    <message>
        <source>QDoubleSpinBox { background-color: rgb(0, 26, 30); color: rgb(255, 255, 255); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 4px 6px; }
QDoubleSpinBox QLineEdit { background: transparent; color: white; padding-right: 19px; qproperty-alignment: AlignRight; }
QDoubleSpinBox::up-button { subcontrol-origin: border; subcontrol-position: top right; right: 1px; top: 1px; width: 15px; background-color: black; border-radius: 2px; }
QDoubleSpinBox::down-button { subcontrol-origin: border; subcontrol-position: bottom right; right: 1px; bottom: 1px; width: 15px; background-color: black; border-radius: 2px; }
QDoubleSpinBox::up-button:hover, QDoubleSpinBox::down-button:hover { background-color: rgb(255, 150, 50); }
QDoubleSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); width: 9px; height: 9px; }
QDoubleSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 9px; height: 9px; }</source>
        <translation type="unfinished">QDoubleSpinBox { background-color: rgb(0, 26, 30); color: rgb(255, 255, 255); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 4px 6px; }
QDoubleSpinBox QLineEdit { background: transparent; color: white; padding-right: 19px; qproperty-alignment: AlignRight; }
QDoubleSpinBox::up-button { subcontrol-origin: border; subcontrol-position: top right; right: 1px; top: 1px; width: 15px; background-color: black; border-radius: 2px; }
QDoubleSpinBox::down-button { subcontrol-origin: border; subcontrol-position: bottom right; right: 1px; bottom: 1px; width: 15px; background-color: black; border-radius: 2px; }
QDoubleSpinBox::up-button:hover, QDoubleSpinBox::down-button:hover { background-color: rgb(255, 150, 50); }
QDoubleSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); width: 9px; height: 9px; }
QDoubleSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 9px; height: 9px; }</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished">Reset</translation>
    </message>
</context>
<context>
    <name>BackgroundAudioWidget</name>
    <message>
        <source>Background MP3 (optional)</source>
        <translation type="unfinished">Background MP3 (optional)</translation>
    </message>
    <message>
        <source>No background music</source>
        <translation type="unfinished">No background music</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished">Browse...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished">Clear</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation type="unfinished">Play / Pause</translation>
    </message>
    <message>
        <source>Select background music</source>
        <translation type="unfinished">Select background music</translation>
    </message>
    <message>
        <source>MP3 audio (*.mp3)</source>
        <translation type="unfinished">MP3 audio (*.mp3)</translation>
    </message>
</context>
<context>
    <name>CorvaneWindow</name>
    <message>
        <source>Corvane Window</source>
        <translation type="unfinished">Corvane Window</translation>
    </message>
    <message>
        <source>background-color: rgb(40, 40, 40);</source>
        <translation type="unfinished">background-color: rgb(40, 40, 40);</translation>
    </message>
    <message>
        <source>QGroupBox { color: rgb(245, 130, 32); border: 2px solid rgba(150, 150, 150, 150); border-radius: 4px; margin-top: 8px; } QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0px 3px; }</source>
        <translation type="unfinished">QGroupBox { color: rgb(245, 130, 32); border: 2px solid rgba(150, 150, 150, 150); border-radius: 4px; margin-top: 8px; } QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0px 3px; }</translation>
    </message>
    <message>
        <source>Corvane Settings</source>
        <translation type="unfinished">Corvane Settings</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255); background-color: transparent;</source>
        <translation type="unfinished">color: rgb(255, 255, 255); background-color: transparent;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished">Name</translation>
    </message>
    <message>
        <source>QLineEdit { color: rgb(240, 130, 40); background-color: rgb(0, 26, 30); border: 1px solid rgb(100, 100, 100); border-radius: 3px; }</source>
        <translation type="unfinished">QLineEdit { color: rgb(240, 130, 40); background-color: rgb(0, 26, 30); border: 1px solid rgb(100, 100, 100); border-radius: 3px; }</translation>
    </message>
    <message>
        <source>New Corvane</source>
        <translation type="unfinished">New Corvane</translation>
    </message>
    <message>
        <source>Target Group</source>
        <translation type="unfinished">Target Group</translation>
    </message>
    <message>
        <source>QComboBox { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; }</source>
        <translation type="unfinished">QComboBox { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; }</translation>
    </message>
    <message>
        <source>Target IP</source>
        <translation type="unfinished">Target IP</translation>
    </message>
    <message>
        <source>Target IP:</source>
        <translation type="unfinished">Target IP:</translation>
    </message>
    <message>
        <source>BroadCast</source>
        <translation type="unfinished">BroadCast</translation>
    </message>
    <message>
        <source>Manual IP</source>
        <translation type="unfinished">Manual IP</translation>
    </message>
    <message>
        <source>-----------------</source>
        <translation type="unfinished">-----------------</translation>
    </message>
    <message>
        <source>Manual IP:</source>
        <translation type="unfinished">Manual IP:</translation>
    </message>
    <message>
        <source>QLineEdit { background-color: rgb(0, 26, 30); color: rgb(130, 70, 21); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 3px; }</source>
        <translation type="unfinished">QLineEdit { background-color: rgb(0, 26, 30); color: rgb(130, 70, 21); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 3px; }</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation type="unfinished">255.255.255.255</translation>
    </message>
    <message>
        <source>QRadioButton { color: rgb(255, 255, 255); background-color: transparent; }</source>
        <translation type="unfinished">QRadioButton { color: rgb(255, 255, 255); background-color: transparent; }</translation>
    </message>
    <message>
        <source>Single Addition</source>
        <translation type="unfinished">Single Addition</translation>
    </message>
    <message>
        <source>Multiple Addition</source>
        <translation type="unfinished">Multiple Addition</translation>
    </message>
    <message>
        <source>Sinlge Universe</source>
        <translation type="unfinished">Sinlge Universe</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation type="unfinished">Universe</translation>
    </message>
    <message>
        <source>QSpinBox { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; }</source>
        <translation type="unfinished">QSpinBox { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; }</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation type="unfinished">Subnet</translation>
    </message>
    <message>
        <source>Net</source>
        <translation type="unfinished">Net</translation>
    </message>
    <message>
        <source>Multiple Universe</source>
        <translation type="unfinished">Multiple Universe</translation>
    </message>
    <message>
        <source>color: rgb(245, 130, 32); background-color: transparent; font-weight: bold;</source>
        <translation type="unfinished">color: rgb(245, 130, 32); background-color: transparent; font-weight: bold;</translation>
    </message>
    <message>
        <source>Universe Start Address</source>
        <translation type="unfinished">Universe Start Address</translation>
    </message>
    <message>
        <source>Universe End Address</source>
        <translation type="unfinished">Universe End Address</translation>
    </message>
    <message>
        <source>QPushButton { color: rgb(255, 255, 255); border: 1px solid rgb(240, 130, 32); border-radius: 4px; }</source>
        <translation type="unfinished">QPushButton { color: rgb(255, 255, 255); border: 1px solid rgb(240, 130, 32); border-radius: 4px; }</translation>
    </message>
    <message>
        <source>Add and Close</source>
        <translation type="unfinished">Add and Close</translation>
    </message>
</context>
<context>
    <name>DeviceManagerWindow</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished">MainWindow</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation type="unfinished">Device List</translation>
    </message>
    <message>
        <source>Search device name or IP...</source>
        <translation type="unfinished">Search device name or IP...</translation>
    </message>
    <message>
        <source>Sort by IP</source>
        <translation type="unfinished">Sort by IP</translation>
    </message>
    <message>
        <source>Sort by Universe</source>
        <translation type="unfinished">Sort by Universe</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished">Select All</translation>
    </message>
    <message>
        <source>Select Lenght</source>
        <translation type="unfinished">Select Lenght</translation>
    </message>
    <message>
        <source>512</source>
        <translation type="unfinished">512</translation>
    </message>
    <message>
        <source>1024</source>
        <translation type="unfinished">1024</translation>
    </message>
    <message>
        <source>2048</source>
        <translation type="unfinished">2048</translation>
    </message>
    <message>
        <source>4096</source>
        <translation type="unfinished">4096</translation>
    </message>
    <message>
        <source>Custom Channel</source>
        <translation type="unfinished">Custom Channel</translation>
    </message>
    <message>
        <source>Set All Devices Length:</source>
        <translation type="unfinished">Set All Devices Length:</translation>
    </message>
    <message>
        <source>Added Devices</source>
        <translation type="unfinished">Added Devices</translation>
    </message>
    <message>
        <source>Add New Device</source>
        <translation type="unfinished">Add New Device</translation>
    </message>
    <message>
        <source>Art-Net</source>
        <translation type="unfinished">Art-Net</translation>
    </message>
    <message>
        <source>⟲</source>
        <translation type="unfinished">⟲</translation>
    </message>
    <message>
        <source>Network Adapter:</source>
        <translation type="unfinished">Network Adapter:</translation>
    </message>
    <message>
        <source>Address Counting</source>
        <translation type="unfinished">Address Counting</translation>
    </message>
    <message>
        <source>Simple Color</source>
        <translation type="unfinished">Simple Color</translation>
    </message>
    <message>
        <source>Test Type:</source>
        <translation type="unfinished">Test Type:</translation>
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished">First</translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished">End</translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished">Time</translation>
    </message>
    <message>
        <source>500</source>
        <translation type="unfinished">500</translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished">0</translation>
    </message>
    <message>
        <source>Counting Now...</source>
        <translation type="unfinished">Counting Now...</translation>
    </message>
    <message>
        <source>000.000.000.000</source>
        <translation type="unfinished">000.000.000.000</translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished">Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished">Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished">Blue</translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished">White</translation>
    </message>
    <message>
        <source>Cold White</source>
        <translation type="unfinished">Cold White</translation>
    </message>
    <message>
        <source>Warm White</source>
        <translation type="unfinished">Warm White</translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished">1</translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished">2</translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished">3</translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished">4</translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished">5</translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished">6</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation type="unfinished">Channel Count</translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished">Device</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished">Device Name</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished">IP Address</translation>
    </message>
    <message>
        <source>Universe </source>
        <translation type="unfinished">Universe </translation>
    </message>
    <message>
        <source>0x</source>
        <translation type="unfinished">0x</translation>
    </message>
    <message>
        <source>Bind Index</source>
        <translation type="unfinished">Bind Index</translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished">Port</translation>
    </message>
    <message>
        <source>Enable Art-Net</source>
        <translation type="unfinished">Enable Art-Net</translation>
    </message>
    <message>
        <source>Enable Test Mode</source>
        <translation type="unfinished">Enable Test Mode</translation>
    </message>
    <message>
        <source>Color Channel</source>
        <translation type="unfinished">Color Channel</translation>
    </message>
</context>
<context>
    <name>DistributeSpacingDialog</name>
    <message>
        <source>Distribute Horizontally</source>
        <translation type="unfinished">Distribute Horizontally</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation type="unfinished">Distribute Vertically</translation>
    </message>
    <message>
        <source>Spacing between items:</source>
        <translation type="unfinished">Spacing between items:</translation>
    </message>
</context>
<context>
    <name>EnhancementWindow</name>
    <message>
        <source>EnhancementWindow</source>
        <translation type="unfinished">EnhancementWindow</translation>
    </message>
    <message>
        <source>background-color: rgba(40, 40, 40, 255); </source>
        <translation type="unfinished">background-color: rgba(40, 40, 40, 255); </translation>
    </message>
    <message>
        <source>background-color: rgba(0, 0, 0, 0);
color: rgb(255, 255, 255);</source>
        <translation type="unfinished">background-color: rgba(0, 0, 0, 0);
color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Cont.</source>
        <translation type="unfinished">Cont.</translation>
    </message>
    <message>
        <source>QSlider { background-color: rgba(0, 0, 0, 0); }
QSlider::groove:vertical { width: 4px; margin: 0px; border: none; background: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:0 rgb(200, 200, 200), stop:1 rgb(80, 80, 80)); }
QSlider::sub-page:vertical { background: rgba(0, 0, 0, 0); }
QSlider::add-page:vertical { background: rgb(240, 130, 32); }
QSlider::handle:vertical { width: 48px; height: 24px; margin-left: -24px; margin-right: -24px; border: none; border-image: url(:/icons/arayuz-ses-butonu-ilo.png) 0 0 0 0 stretch stretch; }
QSlider::handle:vertical:hover { border: 1px solid rgba(240, 130, 32, 190); }</source>
        <translation type="unfinished">QSlider { background-color: rgba(0, 0, 0, 0); }
QSlider::groove:vertical { width: 4px; margin: 0px; border: none; background: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:0 rgb(200, 200, 200), stop:1 rgb(80, 80, 80)); }
QSlider::sub-page:vertical { background: rgba(0, 0, 0, 0); }
QSlider::add-page:vertical { background: rgb(240, 130, 32); }
QSlider::handle:vertical { width: 48px; height: 24px; margin-left: -24px; margin-right: -24px; border: none; border-image: url(:/icons/arayuz-ses-butonu-ilo.png) 0 0 0 0 stretch stretch; }
QSlider::handle:vertical:hover { border: 1px solid rgba(240, 130, 32, 190); }</translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished">0</translation>
    </message>
    <message>
        <source>Bright.</source>
        <translation type="unfinished">Bright.</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished">Blue</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation type="unfinished">1.0</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished">Gamma</translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished">Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished">Green</translation>
    </message>
</context>
<context>
    <name>FeedBackWindow</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished">MainWindow</translation>
    </message>
</context>
<context>
    <name>FixtureWindow</name>
    <message>
        <source>Fixture</source>
        <translation type="unfinished">Fixture</translation>
    </message>
    <message>
        <source>background-color: rgb(40,40,40);</source>
        <translation type="unfinished">background-color: rgb(40,40,40);</translation>
    </message>
    <message>
        <source>QGroupBox { background: transparent; border: 2px solid rgba(150,150,150,150); border-radius: 3px; margin-top: 10px; padding: 5px; } QGroupBox::title { color: rgb(245,130,32); font-weight: bold; padding: 2px 5px; subcontrol-origin: margin; }</source>
        <translation type="unfinished">QGroupBox { background: transparent; border: 2px solid rgba(150,150,150,150); border-radius: 3px; margin-top: 10px; padding: 5px; } QGroupBox::title { color: rgb(245,130,32); font-weight: bold; padding: 2px 5px; subcontrol-origin: margin; }</translation>
    </message>
    <message>
        <source>Layout Map</source>
        <translation type="unfinished">Layout Map</translation>
    </message>
    <message>
        <source>color: rgb(255,255,255); background-color: rgba(255,255,255,5);</source>
        <translation type="unfinished">color: rgb(255,255,255); background-color: rgba(255,255,255,5);</translation>
    </message>
    <message>
        <source>Count X:</source>
        <translation type="unfinished">Count X:</translation>
    </message>
    <message>
        <source>QSpinBox { background-color: rgb(0,26,30); color: rgb(250,140,42); font-weight: bold; border: 1px solid rgb(100,100,100); border-radius: 3px; padding: 2px; }</source>
        <translation type="unfinished">QSpinBox { background-color: rgb(0,26,30); color: rgb(250,140,42); font-weight: bold; border: 1px solid rgb(100,100,100); border-radius: 3px; padding: 2px; }</translation>
    </message>
    <message>
        <source>Count Y:</source>
        <translation type="unfinished">Count Y:</translation>
    </message>
    <message>
        <source>Count Z:</source>
        <translation type="unfinished">Count Z:</translation>
    </message>
    <message>
        <source>Offset X:</source>
        <translation type="unfinished">Offset X:</translation>
    </message>
    <message>
        <source>Offset Y:</source>
        <translation type="unfinished">Offset Y:</translation>
    </message>
    <message>
        <source>Offset Z:</source>
        <translation type="unfinished">Offset Z:</translation>
    </message>
    <message>
        <source>Start Distance of Z:</source>
        <translation type="unfinished">Start Distance of Z:</translation>
    </message>
    <message>
        <source>Address Configuration</source>
        <translation type="unfinished">Address Configuration</translation>
    </message>
    <message>
        <source>X-Y Pattern:</source>
        <translation type="unfinished">X-Y Pattern:</translation>
    </message>
    <message>
        <source>QComboBox { background-color: rgb(0,26,30); color: rgb(250,140,42); font-weight: bold; border: 1px solid rgb(100,100,100); border-radius: 3px; padding: 3px; } QComboBox QAbstractItemView { background-color: black; color: white; border: 1px solid rgb(240,130,32); selection-background-color: rgb(240,130,32); selection-color: rgb(0,30,39); }</source>
        <translation type="unfinished">QComboBox { background-color: rgb(0,26,30); color: rgb(250,140,42); font-weight: bold; border: 1px solid rgb(100,100,100); border-radius: 3px; padding: 3px; } QComboBox QAbstractItemView { background-color: black; color: white; border: 1px solid rgb(240,130,32); selection-background-color: rgb(240,130,32); selection-color: rgb(0,30,39); }</translation>
    </message>
    <message>
        <source>Bottom Left to Bottom Right</source>
        <translation type="unfinished">Bottom Left to Bottom Right</translation>
    </message>
    <message>
        <source>Bottom Left to Top Left</source>
        <translation type="unfinished">Bottom Left to Top Left</translation>
    </message>
    <message>
        <source>Bottom Right to Bottom Left</source>
        <translation type="unfinished">Bottom Right to Bottom Left</translation>
    </message>
    <message>
        <source>Bottom Right to Top Right</source>
        <translation type="unfinished">Bottom Right to Top Right</translation>
    </message>
    <message>
        <source>Top Left to Bottom Left</source>
        <translation type="unfinished">Top Left to Bottom Left</translation>
    </message>
    <message>
        <source>Top Left to Top Right</source>
        <translation type="unfinished">Top Left to Top Right</translation>
    </message>
    <message>
        <source>Top Right to Bottom Right</source>
        <translation type="unfinished">Top Right to Bottom Right</translation>
    </message>
    <message>
        <source>Top Right to Top Left</source>
        <translation type="unfinished">Top Right to Top Left</translation>
    </message>
    <message>
        <source>Z Pattern:</source>
        <translation type="unfinished">Z Pattern:</translation>
    </message>
    <message>
        <source>Front to Back</source>
        <translation type="unfinished">Front to Back</translation>
    </message>
    <message>
        <source>Back to Front</source>
        <translation type="unfinished">Back to Front</translation>
    </message>
    <message>
        <source>color: rgb(255,255,255);</source>
        <translation type="unfinished">color: rgb(255,255,255);</translation>
    </message>
    <message>
        <source>With Serpentine</source>
        <translation type="unfinished">With Serpentine</translation>
    </message>
    <message>
        <source>Channel Start Address:</source>
        <translation type="unfinished">Channel Start Address:</translation>
    </message>
    <message>
        <source>QPushButton { background-color: rgb(0,26,30); color: white; border: 1px solid rgb(240,130,32); border-radius: 5px; } QPushButton:hover { background-color: rgba(240,130,32,50); } QPushButton:pressed { background-color: rgba(240,130,32,100); }</source>
        <translation type="unfinished">QPushButton { background-color: rgb(0,26,30); color: white; border: 1px solid rgb(240,130,32); border-radius: 5px; } QPushButton:hover { background-color: rgba(240,130,32,50); } QPushButton:pressed { background-color: rgba(240,130,32,100); }</translation>
    </message>
    <message>
        <source>Add and Close</source>
        <translation type="unfinished">Add and Close</translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished">Add</translation>
    </message>
    <message>
        <source>Fixture Settings</source>
        <translation type="unfinished">Fixture Settings</translation>
    </message>
    <message>
        <source>Fixture Name</source>
        <translation type="unfinished">Fixture Name</translation>
    </message>
    <message>
        <source>background-color: rgb(0,26,30); color: rgb(250,140,42); border: 1px solid rgb(100,100,100); border-radius: 3px; padding: 2px;</source>
        <translation type="unfinished">background-color: rgb(0,26,30); color: rgb(250,140,42); border: 1px solid rgb(100,100,100); border-radius: 3px; padding: 2px;</translation>
    </message>
    <message>
        <source>New Fixture</source>
        <translation type="unfinished">New Fixture</translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished">Update</translation>
    </message>
    <message>
        <source>Laoyut</source>
        <translation type="unfinished">Laoyut</translation>
    </message>
    <message>
        <source>Target Group</source>
        <translation type="unfinished">Target Group</translation>
    </message>
    <message>
        <source>Target Corvane</source>
        <translation type="unfinished">Target Corvane</translation>
    </message>
    <message>
        <source>Shape Type</source>
        <translation type="unfinished">Shape Type</translation>
    </message>
    <message>
        <source>QRadioButton { color: white; font-weight: bold; spacing: 7px; }</source>
        <translation type="unfinished">QRadioButton { color: white; font-weight: bold; spacing: 7px; }</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished">Rectangle</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation type="unfinished">Arc</translation>
    </message>
    <message>
        <source>QPushButton { background-color: rgb(45,45,45); color: white; border: 2px solid rgba(150,150,150,120); border-radius: 5px; } QPushButton:hover { background-color: rgba(240,130,32,100); } QPushButton:pressed { background-color: rgba(240,130,32,200); }</source>
        <translation type="unfinished">QPushButton { background-color: rgb(45,45,45); color: white; border: 2px solid rgba(150,150,150,120); border-radius: 5px; } QPushButton:hover { background-color: rgba(240,130,32,100); } QPushButton:pressed { background-color: rgba(240,130,32,200); }</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished">Preview</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished">Radius</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation type="unfinished">Start Angle</translation>
    </message>
    <message>
        <source>End Angle</source>
        <translation type="unfinished">End Angle</translation>
    </message>
    <message>
        <source>QTabWidget::pane { background-color: rgb(30,30,30); border: 2px solid rgba(150,150,150,150); border-radius: 5px; } QTabBar::tab { background: black; color: white; border: 2px solid rgba(150,150,150,150); border-top-left-radius: 5px; border-top-right-radius: 5px; padding: 5px 10px; } QTabBar::tab:selected { background: rgb(240,130,32); color: black; border-bottom: none; } QTabBar::tab:hover { background: rgba(240,130,32,50); }</source>
        <translation type="unfinished">QTabWidget::pane { background-color: rgb(30,30,30); border: 2px solid rgba(150,150,150,150); border-radius: 5px; } QTabBar::tab { background: black; color: white; border: 2px solid rgba(150,150,150,150); border-top-left-radius: 5px; border-top-right-radius: 5px; padding: 5px 10px; } QTabBar::tab:selected { background: rgb(240,130,32); color: black; border-bottom: none; } QTabBar::tab:hover { background: rgba(240,130,32,50); }</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation type="unfinished">Lighting</translation>
    </message>
    <message>
        <source>LED Channel:</source>
        <translation type="unfinished">LED Channel:</translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished">1</translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished">2</translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished">3</translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished">4</translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished">5</translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished">6</translation>
    </message>
    <message>
        <source>Ch. 1:</source>
        <translation type="unfinished">Ch. 1:</translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished">None</translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished">Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished">Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished">Blue</translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished">White</translation>
    </message>
    <message>
        <source>Cold White</source>
        <translation type="unfinished">Cold White</translation>
    </message>
    <message>
        <source>Warm White</source>
        <translation type="unfinished">Warm White</translation>
    </message>
    <message>
        <source>Ch. 2:</source>
        <translation type="unfinished">Ch. 2:</translation>
    </message>
    <message>
        <source>Ch. 3:</source>
        <translation type="unfinished">Ch. 3:</translation>
    </message>
    <message>
        <source>Ch. 4:</source>
        <translation type="unfinished">Ch. 4:</translation>
    </message>
    <message>
        <source>Ch. 5:</source>
        <translation type="unfinished">Ch. 5:</translation>
    </message>
    <message>
        <source>Ch. 6:</source>
        <translation type="unfinished">Ch. 6:</translation>
    </message>
    <message>
        <source>Kinetic</source>
        <translation type="unfinished">Kinetic</translation>
    </message>
    <message>
        <source>Kinetic Channel</source>
        <translation type="unfinished">Kinetic Channel</translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished">7</translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished">8</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation type="unfinished">Channel 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation type="unfinished">Channel 2</translation>
    </message>
    <message>
        <source>Kinetic Role</source>
        <translation type="unfinished">Kinetic Role</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation type="unfinished">Switch</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation type="unfinished">Pan</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation type="unfinished">Tilt</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished">Speed</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished">Direction</translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished">Position</translation>
    </message>
    <message>
        <source>Pump Power</source>
        <translation type="unfinished">Pump Power</translation>
    </message>
    <message>
        <source>Channel Function</source>
        <translation type="unfinished">Channel Function</translation>
    </message>
    <message>
        <source>R Channel</source>
        <translation type="unfinished">R Channel</translation>
    </message>
    <message>
        <source>G Channel</source>
        <translation type="unfinished">G Channel</translation>
    </message>
    <message>
        <source>B Channel</source>
        <translation type="unfinished">B Channel</translation>
    </message>
    <message>
        <source>Mean R-G Channels</source>
        <translation type="unfinished">Mean R-G Channels</translation>
    </message>
    <message>
        <source>Mean R-B Channels</source>
        <translation type="unfinished">Mean R-B Channels</translation>
    </message>
    <message>
        <source>Mean G-B Channels</source>
        <translation type="unfinished">Mean G-B Channels</translation>
    </message>
    <message>
        <source>Mean R-G-B Channels</source>
        <translation type="unfinished">Mean R-G-B Channels</translation>
    </message>
    <message>
        <source>Minimum Channel Value</source>
        <translation type="unfinished">Minimum Channel Value</translation>
    </message>
    <message>
        <source>Median Channel Value</source>
        <translation type="unfinished">Median Channel Value</translation>
    </message>
    <message>
        <source>Maximum Channel Value</source>
        <translation type="unfinished">Maximum Channel Value</translation>
    </message>
    <message>
        <source>Animation Related</source>
        <translation type="unfinished">Animation Related</translation>
    </message>
    <message>
        <source>Bit Resolution</source>
        <translation type="unfinished">Bit Resolution</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation type="unfinished">8 bit</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation type="unfinished">16 bit</translation>
    </message>
</context>
<context>
    <name>FrameEditWindow</name>
    <message>
        <source>FrameEditWindow</source>
        <translation type="unfinished">FrameEditWindow</translation>
    </message>
    <message>
        <source>background-color: rgba(40, 40, 40, 255); </source>
        <translation type="unfinished">background-color: rgba(40, 40, 40, 255); </translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished">Zoom</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation type="unfinished">Position Y</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation type="unfinished">Position X</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished">Rotate</translation>
    </message>
    <message>
        <source>X Repeater</source>
        <translation type="unfinished">X Repeater</translation>
    </message>
    <message>
        <source>Y Repeater</source>
        <translation type="unfinished">Y Repeater</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation type="unfinished">Reset All</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation type="unfinished">View Options</translation>
    </message>
    <message>
        <source>Effect Color</source>
        <translation type="unfinished">Effect Color</translation>
    </message>
    <message>
        <source>Neon Effect</source>
        <translation type="unfinished">Neon Effect</translation>
    </message>
    <message>
        <source>Select Effect Color</source>
        <translation type="unfinished">Select Effect Color</translation>
    </message>
</context>
<context>
    <name>GroupsTreeWidget</name>
    <message>
        <source>Paste</source>
        <translation type="unfinished">Paste</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation type="unfinished">Rename Group</translation>
    </message>
    <message>
        <source>Change Group Color</source>
        <translation type="unfinished">Change Group Color</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished">Edit</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished">Copy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished">Delete</translation>
    </message>
</context>
<context>
    <name>IloServiceClient</name>
    <message>
        <source>The installed AI service is outdated and does not support this version of the application.

It will be reinstalled.</source>
        <translation type="unfinished">The installed AI service is outdated and does not support this version of the application.

It will be reinstalled.</translation>
    </message>
    <message>
        <source>Service exited unexpectedly (code %1).</source>
        <translation type="unfinished">Service exited unexpectedly (code %1).</translation>
    </message>
    <message>
        <source>Port %1 is in use by a program of another user; it was not used as the AI service.</source>
        <translation type="unfinished">Port %1 is in use by a program of another user; it was not used as the AI service.</translation>
    </message>
</context>
<context>
    <name>IloServiceInstaller</name>
    <message>
        <source>An installation is already in progress...</source>
        <translation type="unfinished">An installation is already in progress...</translation>
    </message>
    <message>
        <source>Permission denied: no writable folder was found for the AI service.

The folder
%1
could not be created or written to. Check that your user profile folder is accessible and not full, then try again.</source>
        <translation type="unfinished">Permission denied: no writable folder was found for the AI service.

The folder
%1
could not be created or written to. Check that your user profile folder is accessible and not full, then try again.</translation>
    </message>
    <message>
        <source>Permission denied: the download folder is not writable:
%1

The installation was cancelled; nothing was changed.</source>
        <translation type="unfinished">Permission denied: the download folder is not writable:
%1

The installation was cancelled; nothing was changed.</translation>
    </message>
    <message>
        <source>Not enough free disk space. About %1 GB is required on:
%2</source>
        <translation type="unfinished">Not enough free disk space. About %1 GB is required on:
%2</translation>
    </message>
    <message>
        <source>AI service not set up.

No download server is configured for the AI service (setting "%1"), so it cannot be installed or updated.</source>
        <translation type="unfinished">AI service not set up.

No download server is configured for the AI service (setting "%1"), so it cannot be installed or updated.</translation>
    </message>
    <message>
        <source>The download did not start.

The server could not be reached, or a security product is blocking the connection.

Address:
%1</source>
        <translation type="unfinished">The download did not start.

The server could not be reached, or a security product is blocking the connection.

Address:
%1</translation>
    </message>
    <message>
        <source>Permission denied: could not create the download file:
%1

Windows did not allow writing to this folder (%2).
The installation was cancelled; nothing was changed.</source>
        <translation type="unfinished">Permission denied: could not create the download file:
%1

Windows did not allow writing to this folder (%2).
The installation was cancelled; nothing was changed.</translation>
    </message>
    <message>
        <source>Could not create the download file:
%1

Reason: %2

The installation was cancelled; nothing was changed.</source>
        <translation type="unfinished">Could not create the download file:
%1

Reason: %2

The installation was cancelled; nothing was changed.</translation>
    </message>
    <message>
        <source>Checking package information...</source>
        <translation type="unfinished">Checking package information...</translation>
    </message>
    <message>
        <source>Connecting to the download server...</source>
        <translation type="unfinished">Connecting to the download server...</translation>
    </message>
    <message>
        <source>Resuming download at %1 MB...</source>
        <translation type="unfinished">Resuming download at %1 MB...</translation>
    </message>
    <message>
        <source>Failed to write the downloaded data to disk:
%1

Reason: %2
The disk may be full.</source>
        <translation type="unfinished">Failed to write the downloaded data to disk:
%1

Reason: %2
The disk may be full.</translation>
    </message>
    <message>
        <source>Downloading AI service: %1 MB</source>
        <translation type="unfinished">Downloading AI service: %1 MB</translation>
    </message>
    <message>
        <source>Downloading AI service: %1%  (%2 / %3 MB)</source>
        <translation type="unfinished">Downloading AI service: %1%  (%2 / %3 MB)</translation>
    </message>
    <message>
        <source>Connection problem (%1). Retrying in %2 s... (%3/%4)</source>
        <translation type="unfinished">Connection problem (%1). Retrying in %2 s... (%3/%4)</translation>
    </message>
    <message>
        <source>Failed to write the downloaded data to disk:
%1

The disk may be full.</source>
        <translation type="unfinished">Failed to write the downloaded data to disk:
%1

The disk may be full.</translation>
    </message>
    <message>
        <source>The download could not be resumed. Please try again.</source>
        <translation type="unfinished">The download could not be resumed. Please try again.</translation>
    </message>
    <message>
        <source>The download could not be completed. Please try again.</source>
        <translation type="unfinished">The download could not be completed. Please try again.</translation>
    </message>
    <message>
        <source>The download server returned an error (HTTP %1).

The AI service package could not be downloaded. Please try again later.

Address:
%2</source>
        <translation type="unfinished">The download server returned an error (HTTP %1).

The AI service package could not be downloaded. Please try again later.

Address:
%2</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation type="unfinished">Download failed: %1</translation>
    </message>
    <message>
        <source>The download server sent an invalid response.</source>
        <translation type="unfinished">The download server sent an invalid response.</translation>
    </message>
    <message>
        <source>The download is incomplete (%1 of %2 MB). Please try again.</source>
        <translation type="unfinished">The download is incomplete (%1 of %2 MB). Please try again.</translation>
    </message>
    <message>
        <source>The downloaded package has an unexpected size and was deleted. Please try again.</source>
        <translation type="unfinished">The downloaded package has an unexpected size and was deleted. Please try again.</translation>
    </message>
    <message>
        <source>The download did not complete; no data was received.</source>
        <translation type="unfinished">The download did not complete; no data was received.</translation>
    </message>
    <message>
        <source>The downloaded AI service package is damaged or incomplete, so it was not installed.

Details: %1

The damaged file has been deleted. Please try again; the package will be downloaded again.</source>
        <translation type="unfinished">The downloaded AI service package is damaged or incomplete, so it was not installed.

Details: %1

The damaged file has been deleted. Please try again; the package will be downloaded again.</translation>
    </message>
    <message>
        <source>Verifying the downloaded package: %1%</source>
        <translation type="unfinished">Verifying the downloaded package: %1%</translation>
    </message>
    <message>
        <source>Extracting %1%  -  %2</source>
        <translation type="unfinished">Extracting %1%  -  %2</translation>
    </message>
    <message>
        <source>Verifying the downloaded package...</source>
        <translation type="unfinished">Verifying the downloaded package...</translation>
    </message>
    <message>
        <source>The AI service package could not be extracted.

Details: %1

The downloaded file has been deleted. Check that there is enough free disk space and try again.</source>
        <translation type="unfinished">The AI service package could not be extracted.

Details: %1

The downloaded file has been deleted. Check that there is enough free disk space and try again.</translation>
    </message>
    <message>
        <source>The archive was extracted but the package is incomplete (IloAIService.exe or its _internal folder is missing).

The downloaded file has been deleted. Please try again.</source>
        <translation type="unfinished">The archive was extracted but the package is incomplete (IloAIService.exe or its _internal folder is missing).

The downloaded file has been deleted. Please try again.</translation>
    </message>
    <message>
        <source>The previous AI service files could not be replaced:
%1

IloAIService.exe may still be running. Close it (or restart the computer) and try again.</source>
        <translation type="unfinished">The previous AI service files could not be replaced:
%1

IloAIService.exe may still be running. Close it (or restart the computer) and try again.</translation>
    </message>
    <message>
        <source>Could not move the AI service into place:
%1</source>
        <translation type="unfinished">Could not move the AI service into place:
%1</translation>
    </message>
    <message>
        <source>The AI service was extracted but could not be registered:
%1</source>
        <translation type="unfinished">The AI service was extracted but could not be registered:
%1</translation>
    </message>
    <message>
        <source>AI service installed.</source>
        <translation type="unfinished">AI service installed.</translation>
    </message>
</context>
<context>
    <name>ImageUpdateDialog</name>
    <message>
        <source>Update Image</source>
        <translation type="unfinished">Update Image</translation>
    </message>
    <message>
        <source>Images in patch</source>
        <translation type="unfinished">Images in patch</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation type="unfinished">Source:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished">Browse...</translation>
    </message>
    <message>
        <source>Reset Adjustments</source>
        <translation type="unfinished">Reset Adjustments</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation type="unfinished">Image %1</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation type="unfinished">No preview</translation>
    </message>
    <message>
        <source>Item box: %1 x %2  (%3)      Source: %4 x %5  (%6)</source>
        <translation type="unfinished">Item box: %1 x %2  (%3)      Source: %4 x %5  (%6)</translation>
    </message>
    <message>
        <source>      [source replaced]</source>
        <translation type="unfinished">      [source replaced]</translation>
    </message>
    <message>
        <source>      [no source file - use Browse]</source>
        <translation type="unfinished">      [no source file - use Browse]</translation>
    </message>
    <message>
        <source>Select Replacement Image</source>
        <translation type="unfinished">Select Replacement Image</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.tif *.tiff);;All Files (*)</source>
        <translation type="unfinished">Images (*.png *.jpg *.jpeg *.bmp *.tif *.tiff);;All Files (*)</translation>
    </message>
    <message>
        <source>Could not read the selected file.</source>
        <translation type="unfinished">Could not read the selected file.</translation>
    </message>
</context>
<context>
    <name>LedFixtureLibrary</name>
    <message>
        <source>Dot / Pixel</source>
        <translation type="unfinished">Dot / Pixel</translation>
    </message>
    <message>
        <source>Linear / Bar / Tube</source>
        <translation type="unfinished">Linear / Bar / Tube</translation>
    </message>
    <message>
        <source>Strip &amp; Neon (flexible)</source>
        <translation type="unfinished">Strip &amp; Neon (flexible)</translation>
    </message>
    <message>
        <source>Wall Washer &amp; Grazer</source>
        <translation type="unfinished">Wall Washer &amp; Grazer</translation>
    </message>
    <message>
        <source>Floodlight</source>
        <translation type="unfinished">Floodlight</translation>
    </message>
    <message>
        <source>Panel / Blinder</source>
        <translation type="unfinished">Panel / Blinder</translation>
    </message>
    <message>
        <source>My Fixtures</source>
        <translation type="unfinished">My Fixtures</translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished">Other</translation>
    </message>
    <message>
        <source>Dynamic White</source>
        <translation type="unfinished">Dynamic White</translation>
    </message>
    <message>
        <source>Mono %1</source>
        <translation type="unfinished">Mono %1</translation>
    </message>
    <message>
        <source> (linear)</source>
        <translation type="unfinished"> (linear)</translation>
    </message>
    <message>
        <source> (point)</source>
        <translation type="unfinished"> (point)</translation>
    </message>
    <message>
        <source>Direct view (emissive)</source>
        <translation type="unfinished">Direct view (emissive)</translation>
    </message>
    <message>
        <source>Indirect wash / graze</source>
        <translation type="unfinished">Indirect wash / graze</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation type="unfinished">Hybrid</translation>
    </message>
    <message>
        <source>%1 lm / pixel</source>
        <translation type="unfinished">%1 lm / pixel</translation>
    </message>
    <message>
        <source>%1 K (calibrated)</source>
        <translation type="unfinished">%1 K (calibrated)</translation>
    </message>
    <message>
        <source>up to ×%1 on single colours</source>
        <translation type="unfinished">up to ×%1 on single colours</translation>
    </message>
    <message>
        <source>%1-bit (%2 steps)</source>
        <translation type="unfinished">%1-bit (%2 steps)</translation>
    </message>
    <message>
        <source>DC (flicker-free)</source>
        <translation type="unfinished">DC (flicker-free)</translation>
    </message>
    <message>
        <source>%1 kbps · %2 µs reset</source>
        <translation type="unfinished">%1 kbps · %2 µs reset</translation>
    </message>
    <message>
        <source> (regulated, no drop)</source>
        <translation type="unfinished"> (regulated, no drop)</translation>
    </message>
    <message>
        <source> (constant voltage)</source>
        <translation type="unfinished"> (constant voltage)</translation>
    </message>
</context>
<context>
    <name>LedGraphView</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished">Edit</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished">Unlock</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished">Lock</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished">Paste</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished">Copy</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation type="unfinished">Cluster</translation>
    </message>
    <message>
        <source>Uncluster</source>
        <translation type="unfinished">Uncluster</translation>
    </message>
    <message>
        <source>Rename Cluster</source>
        <translation type="unfinished">Rename Cluster</translation>
    </message>
    <message>
        <source>Cluster Color</source>
        <translation type="unfinished">Cluster Color</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation type="unfinished">Keep Aspect Ratio</translation>
    </message>
</context>
<context>
    <name>LedLibraryData</name>
    <message>
        <source>Generic</source>
        <translation type="unfinished">Generic</translation>
    </message>
    <message>
        <source>Pixel strips &amp; dots (by driver IC)</source>
        <translation type="unfinished">Pixel strips &amp; dots (by driver IC)</translation>
    </message>
    <message>
        <source>Türkiye &amp; regional</source>
        <translation type="unfinished">Türkiye &amp; regional</translation>
    </message>
    <message>
        <source>Global architectural &amp; media</source>
        <translation type="unfinished">Global architectural &amp; media</translation>
    </message>
    <message>
        <source>User Library</source>
        <translation type="unfinished">User Library</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished">Custom</translation>
    </message>
    <message>
        <source>Application / optic</source>
        <translation type="unfinished">Application / optic</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation type="unfinished">Beam</translation>
    </message>
    <message>
        <source>Colour engine</source>
        <translation type="unfinished">Colour engine</translation>
    </message>
    <message>
        <source>Colour temperature</source>
        <translation type="unfinished">Colour temperature</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation type="unfinished">Cover</translation>
    </message>
    <message>
        <source>Cover / profile</source>
        <translation type="unfinished">Cover / profile</translation>
    </message>
    <message>
        <source>DMX pixel engine</source>
        <translation type="unfinished">DMX pixel engine</translation>
    </message>
    <message>
        <source>Density</source>
        <translation type="unfinished">Density</translation>
    </message>
    <message>
        <source>Driver IC</source>
        <translation type="unfinished">Driver IC</translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>LED density</source>
        <translation type="unfinished">LED density</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation type="unfinished">Lens</translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished">Model</translation>
    </message>
    <message>
        <source>Model / optic</source>
        <translation type="unfinished">Model / optic</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation type="unfinished">Modules</translation>
    </message>
    <message>
        <source>Node spacing</source>
        <translation type="unfinished">Node spacing</translation>
    </message>
    <message>
        <source>Optic</source>
        <translation type="unfinished">Optic</translation>
    </message>
    <message>
        <source>Pixel layout</source>
        <translation type="unfinished">Pixel layout</translation>
    </message>
    <message>
        <source>Pixel pitch</source>
        <translation type="unfinished">Pixel pitch</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished">Profile</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished">Shape</translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished">Size</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation type="unfinished">Supply</translation>
    </message>
    <message>
        <source>Supply / density</source>
        <translation type="unfinished">Supply / density</translation>
    </message>
    <message>
        <source>White chip</source>
        <translation type="unfinished">White chip</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished">Zoom</translation>
    </message>
</context>
<context>
    <name>LedLibraryDialog</name>
    <message>
        <source>LED Fixture Library</source>
        <translation type="unfinished">LED Fixture Library</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation type="unfinished">Group by</translation>
    </message>
    <message>
        <source>Fixture type</source>
        <translation type="unfinished">Fixture type</translation>
    </message>
    <message>
        <source>Brand &amp; supply</source>
        <translation type="unfinished">Brand &amp; supply</translation>
    </message>
    <message>
        <source>Fixture type: groups the library by the shape of the fixture (dot, linear, strip, wall washer...).</source>
        <translation type="unfinished">Fixture type: groups the library by the shape of the fixture (dot, linear, strip, wall washer...).</translation>
    </message>
    <message>
        <source>Brand &amp; supply: the classic category -&gt; brand -&gt; series list.</source>
        <translation type="unfinished">Brand &amp; supply: the classic category -&gt; brand -&gt; series list.</translation>
    </message>
    <message>
        <source>Search brand, series, IC, optic… (e.g. Sword, WS2814, 10x60)</source>
        <translation type="unfinished">Search brand, series, IC, optic… (e.g. Sword, WS2814, 10x60)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished">Code</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished">Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished">Value</translation>
    </message>
    <message>
        <source>● drives the simulation    ≈ estimated (not in the datasheet)</source>
        <translation type="unfinished">● drives the simulation    ≈ estimated (not in the datasheet)</translation>
    </message>
    <message>
        <source>Delete custom fixture</source>
        <translation type="unfinished">Delete custom fixture</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Use this fixture</source>
        <translation type="unfinished">Use this fixture</translation>
    </message>
    <message>
        <source>Estimated: not taken from a datasheet. Adjust it in the simulation panel if you know the real value.</source>
        <translation type="unfinished">Estimated: not taken from a datasheet. Adjust it in the simulation panel if you know the real value.</translation>
    </message>
    <message>
        <source>Delete "%1" from your fixture library?</source>
        <translation type="unfinished">Delete "%1" from your fixture library?</translation>
    </message>
</context>
<context>
    <name>LedSettingsWindow</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished">MainWindow</translation>
    </message>
    <message>
        <source>background-color: rgb(50,50,50);</source>
        <translation type="unfinished">background-color: rgb(50,50,50);</translation>
    </message>
    <message>
        <source>QGroupBox { border: 2px solid rgba(150,150,150,150); }</source>
        <translation type="unfinished">QGroupBox { border: 2px solid rgba(150,150,150,150); }</translation>
    </message>
    <message>
        <source>color: rgb(255,90,10);</source>
        <translation type="unfinished">color: rgb(255,90,10);</translation>
    </message>
    <message>
        <source>LED:</source>
        <translation type="unfinished">LED:</translation>
    </message>
    <message>
        <source>color: rgb(255,255,255);</source>
        <translation type="unfinished">color: rgb(255,255,255);</translation>
    </message>
    <message>
        <source>QTabWidget::pane { border: 2px solid rgba(150,150,150,150); } QTabBar::tab { color: white; background: black; padding: 3px 8px; } QTabBar::tab:selected { background: rgb(240,130,32); color: black; }</source>
        <translation type="unfinished">QTabWidget::pane { border: 2px solid rgba(150,150,150,150); } QTabBar::tab { color: white; background: black; padding: 3px 8px; } QTabBar::tab:selected { background: rgb(240,130,32); color: black; }</translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished">Position</translation>
    </message>
    <message>
        <source>Position X:</source>
        <translation type="unfinished">Position X:</translation>
    </message>
    <message>
        <source>background-color: rgb(0,26,30); color: rgb(250,140,42); font-weight: bold; border: 1px solid rgb(100,100,100);</source>
        <translation type="unfinished">background-color: rgb(0,26,30); color: rgb(250,140,42); font-weight: bold; border: 1px solid rgb(100,100,100);</translation>
    </message>
    <message>
        <source>Position Y:</source>
        <translation type="unfinished">Position Y:</translation>
    </message>
    <message>
        <source>Position Z:</source>
        <translation type="unfinished">Position Z:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished">Channel</translation>
    </message>
    <message>
        <source>LED Channel:</source>
        <translation type="unfinished">LED Channel:</translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished">1</translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished">2</translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished">3</translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished">4</translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished">5</translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished">6</translation>
    </message>
    <message>
        <source>Ch. 1:</source>
        <translation type="unfinished">Ch. 1:</translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished">None</translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished">Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished">Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished">Blue</translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished">White</translation>
    </message>
    <message>
        <source>Cold White</source>
        <translation type="unfinished">Cold White</translation>
    </message>
    <message>
        <source>Warm White</source>
        <translation type="unfinished">Warm White</translation>
    </message>
    <message>
        <source>Ch. 2:</source>
        <translation type="unfinished">Ch. 2:</translation>
    </message>
    <message>
        <source>Ch. 3:</source>
        <translation type="unfinished">Ch. 3:</translation>
    </message>
    <message>
        <source>Ch. 4:</source>
        <translation type="unfinished">Ch. 4:</translation>
    </message>
    <message>
        <source>Ch. 5:</source>
        <translation type="unfinished">Ch. 5:</translation>
    </message>
    <message>
        <source>Ch. 6:</source>
        <translation type="unfinished">Ch. 6:</translation>
    </message>
    <message>
        <source>Current Group:</source>
        <translation type="unfinished">Current Group:</translation>
    </message>
    <message>
        <source>Current Fixture:</source>
        <translation type="unfinished">Current Fixture:</translation>
    </message>
    <message>
        <source>Current Corvane:</source>
        <translation type="unfinished">Current Corvane:</translation>
    </message>
    <message>
        <source>Current Address:</source>
        <translation type="unfinished">Current Address:</translation>
    </message>
    <message>
        <source>QPushButton { background-color: rgb(0,26,30); border: 1px solid rgb(255,0,0); border-radius: 5px; color: rgb(255,150,150); } QPushButton:hover { background-color: rgba(240,130,32,50); }</source>
        <translation type="unfinished">QPushButton { background-color: rgb(0,26,30); border: 1px solid rgb(255,0,0); border-radius: 5px; color: rgb(255,150,150); } QPushButton:hover { background-color: rgba(240,130,32,50); }</translation>
    </message>
    <message>
        <source>Remove LED</source>
        <translation type="unfinished">Remove LED</translation>
    </message>
    <message>
        <source>QPushButton { background-color: rgb(0,26,30); border: 1px solid rgb(240,130,32); border-radius: 5px; color: white; } QPushButton:hover { background-color: rgba(240,130,32,50); }</source>
        <translation type="unfinished">QPushButton { background-color: rgb(0,26,30); border: 1px solid rgb(240,130,32); border-radius: 5px; color: white; } QPushButton:hover { background-color: rgba(240,130,32,50); }</translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished">Update</translation>
    </message>
</context>
<context>
    <name>LedSimEngine</name>
    <message>
        <source>%1 patch LEDs send a %2 channel, but the selected fixture has no %2 emitter. On site the channel count would not match its DMX personality.</source>
        <translation type="unfinished">%1 patch LEDs send a %2 channel, but the selected fixture has no %2 emitter. On site the channel count would not match its DMX personality.</translation>
    </message>
    <message>
        <source>The selected fixture has no RGB emitters; the patch's R/G/B channels drive nothing.</source>
        <translation type="unfinished">The selected fixture has no RGB emitters; the patch's R/G/B channels drive nothing.</translation>
    </message>
    <message>
        <source>%1 LEDs are patched RGB-only: the fixture's W chips stay dark (3-ch personality without Smart White).</source>
        <translation type="unfinished">%1 LEDs are patched RGB-only: the fixture's W chips stay dark (3-ch personality without Smart White).</translation>
    </message>
    <message>
        <source>%1 LEDs are patched RGB-only: the fixture derives W internally (%2).</source>
        <translation type="unfinished">%1 LEDs are patched RGB-only: the fixture derives W internally (%2).</translation>
    </message>
    <message>
        <source>Longest run is %1 m per feed, above the %2 m single-feed limit: blue and green fade first and the far end shifts towards red. Inject power.</source>
        <translation type="unfinished">Longest run is %1 m per feed, above the %2 m single-feed limit: blue and green fade first and the far end shifts towards red. Inject power.</translation>
    </message>
    <message>
        <source>Longest data line has %1 px: the IC chain refreshes at only %2 fps.</source>
        <translation type="unfinished">Longest data line has %1 px: the IC chain refreshes at only %2 fps.</translation>
    </message>
    <message>
        <source>A fixture run has %1 px; the manufacturer allows %2 px per line / power supply.</source>
        <translation type="unfinished">A fixture run has %1 px; the manufacturer allows %2 px per line / power supply.</translation>
    </message>
    <message>
        <source>Ambient %1 °C is above the fixture's %2 °C rating: thermal derating is active.</source>
        <translation type="unfinished">Ambient %1 °C is above the fixture's %2 °C rating: thermal derating is active.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>(◕‿◕) Halvora Ilo - V2.1 (beta)</source>
        <translation type="unfinished">(◕‿◕) Halvora Ilo - V2.1 (beta)</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation type="unfinished">Group 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation type="unfinished">Tab 2</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation type="unfinished">Add to List</translation>
    </message>
    <message>
        <source>Save </source>
        <translation type="unfinished">Save </translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished">Open</translation>
    </message>
    <message>
        <source>Save As </source>
        <translation type="unfinished">Save As </translation>
    </message>
    <message>
        <source>Remove 
 from List</source>
        <translation type="unfinished">Remove 
 from List</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation type="unfinished">Blur</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation type="unfinished">Checkerboard</translation>
    </message>
    <message>
        <source>Circle Expand</source>
        <translation type="unfinished">Circle Expand</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation type="unfinished">Crossfade</translation>
    </message>
    <message>
        <source>Diamond Wipe</source>
        <translation type="unfinished">Diamond Wipe</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation type="unfinished">Dissolve</translation>
    </message>
    <message>
        <source>Horizontal Strips</source>
        <translation type="unfinished">Horizontal Strips</translation>
    </message>
    <message>
        <source>Page Curl</source>
        <translation type="unfinished">Page Curl</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation type="unfinished">Pixelate</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation type="unfinished">Slide</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation type="unfinished">Spin</translation>
    </message>
    <message>
        <source>Swirl</source>
        <translation type="unfinished">Swirl</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation type="unfinished">Effect</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation type="unfinished">Fade</translation>
    </message>
    <message>
        <source>Color Palette</source>
        <translation type="unfinished">Color Palette</translation>
    </message>
    <message>
        <source>Enhancement</source>
        <translation type="unfinished">Enhancement</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished">Speed</translation>
    </message>
    <message>
        <source>Scheduling</source>
        <translation type="unfinished">Scheduling</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished">Resolution</translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished">S</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished">File</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation type="unfinished">Patch</translation>
    </message>
    <message>
        <source>Media</source>
        <translation type="unfinished">Media</translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished">Help</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished">Configuration</translation>
    </message>
    <message>
        <source>Patch Editor</source>
        <translation type="unfinished">Patch Editor</translation>
    </message>
    <message>
        <source>New Patch</source>
        <translation type="unfinished">New Patch</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation type="unfinished">Add Video</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation type="unfinished">Add Image</translation>
    </message>
    <message>
        <source>Add Animation</source>
        <translation type="unfinished">Add Animation</translation>
    </message>
    <message>
        <source>Open Patch</source>
        <translation type="unfinished">Open Patch</translation>
    </message>
    <message>
        <source>Save Patch</source>
        <translation type="unfinished">Save Patch</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished">Save As</translation>
    </message>
    <message>
        <source>Website</source>
        <translation type="unfinished">Website</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation type="unfinished">Release Notes</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished">About</translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished">New</translation>
    </message>
    <message>
        <source>Art-Net Configuration</source>
        <translation type="unfinished">Art-Net Configuration</translation>
    </message>
    <message>
        <source>Device Manager</source>
        <translation type="unfinished">Device Manager</translation>
    </message>
    <message>
        <source>Network Log</source>
        <translation type="unfinished">Network Log</translation>
    </message>
    <message>
        <source>Inspect Art-Net traffic and see why packets were not sent</source>
        <translation type="unfinished">Inspect Art-Net traffic and see why packets were not sent</translation>
    </message>
    <message>
        <source>Enable Auto Start</source>
        <translation type="unfinished">Enable Auto Start</translation>
    </message>
    <message>
        <source>Disable Auto Start</source>
        <translation type="unfinished">Disable Auto Start</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished">Exit</translation>
    </message>
    <message>
        <source>Project Manager</source>
        <translation type="unfinished">Project Manager</translation>
    </message>
    <message>
        <source>Open the welcome screen to create, open or switch projects</source>
        <translation type="unfinished">Open the welcome screen to create, open or switch projects</translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished">Options</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation type="unfinished">Languages</translation>
    </message>
    <message>
        <source>Frame Edit</source>
        <translation type="unfinished">Frame Edit</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished">Audio</translation>
    </message>
    <message>
        <source>White Conf.</source>
        <translation type="unfinished">White Conf.</translation>
    </message>
    <message>
        <source>The language files for %1 are missing from this build.</source>
        <translation type="unfinished">The language files for %1 are missing from this build.</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation type="unfinished">Language changed</translation>
    </message>
    <message>
        <source>The language has been set to %1.

Windows that are already open keep their current text until they are reopened; restart Halvora ILO to change every text at once.</source>
        <translation type="unfinished">The language has been set to %1.

Windows that are already open keep their current text until they are reopened; restart Halvora ILO to change every text at once.</translation>
    </message>
    <message>
        <source>Screen recording failed.
%1</source>
        <translation type="unfinished">Screen recording failed.
%1</translation>
    </message>
    <message>
        <source>Live Screen</source>
        <translation type="unfinished">Live Screen</translation>
    </message>
    <message>
        <source>Live Screen yayını açık
Durdurmak için tıklayın (çerçevedeki kırmızı kare de durdurur).</source>
        <translation type="unfinished">Live Screen yayını açık
Durdurmak için tıklayın (çerçevedeki kırmızı kare de durdurur).</translation>
    </message>
    <message>
        <source>Live Screen
Ekranda yeşil bir çerçeve açar ve çerçevenin içini seçili
sahnenin sol paneline canlı olarak yansıtır.</source>
        <translation type="unfinished">Live Screen
Ekranda yeşil bir çerçeve açar ve çerçevenin içini seçili
sahnenin sol paneline canlı olarak yansıtır.</translation>
    </message>
    <message>
        <source>Stop Live Screen</source>
        <translation type="unfinished">Stop Live Screen</translation>
    </message>
    <message>
        <source>Please select a Group and a Scene first.</source>
        <translation type="unfinished">Please select a Group and a Scene first.</translation>
    </message>
    <message>
        <source>The recorded file could not be found:
%1</source>
        <translation type="unfinished">The recorded file could not be found:
%1</translation>
    </message>
    <message>
        <source>The output is busy and did not pause in time; nothing was changed. Please try again.</source>
        <translation type="unfinished">The output is busy and did not pause in time; nothing was changed. Please try again.</translation>
    </message>
    <message>
        <source>Select Image Source</source>
        <translation type="unfinished">Select Image Source</translation>
    </message>
    <message>
        <source>Select Video Source</source>
        <translation type="unfinished">Select Video Source</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.jpeg *.bmp)</source>
        <translation type="unfinished">Image Files (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Video Files (*.mp4 *.avi *.mov *.mkv)</source>
        <translation type="unfinished">Video Files (*.mp4 *.avi *.mov *.mkv)</translation>
    </message>
    <message>
        <source>Source '%1' added successfully.</source>
        <translation type="unfinished">Source '%1' added successfully.</translation>
    </message>
    <message>
        <source>Save Patch As</source>
        <translation type="unfinished">Save Patch As</translation>
    </message>
    <message>
        <source>HPatch Files (*.hpatch)</source>
        <translation type="unfinished">HPatch Files (*.hpatch)</translation>
    </message>
    <message>
        <source>New Patch Project</source>
        <translation type="unfinished">New Patch Project</translation>
    </message>
    <message>
        <source> (Auto-saved)</source>
        <translation type="unfinished"> (Auto-saved)</translation>
    </message>
    <message>
        <source>Open Animation</source>
        <translation type="unfinished">Open Animation</translation>
    </message>
    <message>
        <source>Halvora Ilo Animation (*.hnm *.hanim)</source>
        <translation type="unfinished">Halvora Ilo Animation (*.hnm *.hanim)</translation>
    </message>
    <message>
        <source>Save Animation As</source>
        <translation type="unfinished">Save Animation As</translation>
    </message>
    <message>
        <source>Halvora Ilo Animation (*.hnm)</source>
        <translation type="unfinished">Halvora Ilo Animation (*.hnm)</translation>
    </message>
    <message>
        <source>Add Source</source>
        <translation type="unfinished">Add Source</translation>
    </message>
    <message>
        <source>Open Media Source</source>
        <translation type="unfinished">Open Media Source</translation>
    </message>
    <message>
        <source>All Media Files (*.png *.jpg *.jpeg *.bmp *.mp4 *.avi *.mov *.mkv);;Image Files (*.png *.jpg *.jpeg *.bmp);;Video Files (*.mp4 *.avi *.mov *.mkv)</source>
        <translation type="unfinished">All Media Files (*.png *.jpg *.jpeg *.bmp *.mp4 *.avi *.mov *.mkv);;Image Files (*.png *.jpg *.jpeg *.bmp);;Video Files (*.mp4 *.avi *.mov *.mkv)</translation>
    </message>
    <message>
        <source>Unsupported file format: .%1</source>
        <translation type="unfinished">Unsupported file format: .%1</translation>
    </message>
    <message>
        <source>Select Project Location</source>
        <translation type="unfinished">Select Project Location</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation type="unfinished">Project Name</translation>
    </message>
    <message>
        <source>Enter a name for the new project:</source>
        <translation type="unfinished">Enter a name for the new project:</translation>
    </message>
    <message>
        <source>Invalid project name: %1</source>
        <translation type="unfinished">Invalid project name: %1</translation>
    </message>
    <message>
        <source>Could not create the project folder %1.</source>
        <translation type="unfinished">Could not create the project folder %1.</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation type="unfinished">Open Project</translation>
    </message>
    <message>
        <source>Halvora Project (*.hproj)</source>
        <translation type="unfinished">Halvora Project (*.hproj)</translation>
    </message>
    <message>
        <source>Folder / file base name:</source>
        <translation type="unfinished">Folder / file base name:</translation>
    </message>
    <message>
        <source>Could not open the project folder %1.</source>
        <translation type="unfinished">Could not open the project folder %1.</translation>
    </message>
    <message>
        <source>Failed to save patch.</source>
        <translation type="unfinished">Failed to save patch.</translation>
    </message>
    <message>
        <source>Failed to write .hproj file.</source>
        <translation type="unfinished">Failed to write .hproj file.</translation>
    </message>
    <message>
        <source>These presets could not be saved: %1</source>
        <translation type="unfinished">These presets could not be saved: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished">Warning</translation>
    </message>
    <message>
        <source>Do you want to save changes to the current project?</source>
        <translation type="unfinished">Do you want to save changes to the current project?</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation type="unfinished">New Project</translation>
    </message>
    <message>
        <source>The folder %1 already holds a project named %2. Replace it with a new, empty project?</source>
        <translation type="unfinished">The folder %1 already holds a project named %2. Replace it with a new, empty project?</translation>
    </message>
    <message>
        <source>Failed to open .hproj</source>
        <translation type="unfinished">Failed to open .hproj</translation>
    </message>
</context>
<context>
    <name>NightConversionDialog</name>
    <message>
        <source>Night Cycle Conversion</source>
        <translation type="unfinished">Night Cycle Conversion</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished">Quality</translation>
    </message>
    <message>
        <source>Fast  -  matches the simulation background (recommended)</source>
        <translation type="unfinished">Fast  -  matches the simulation background (recommended)</translation>
    </message>
    <message>
        <source>Native  -  full source resolution, archival quality (slower)</source>
        <translation type="unfinished">Native  -  full source resolution, archival quality (slower)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished">Start</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation type="unfinished">Starting...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Cancelling, please wait...</source>
        <translation type="unfinished">Cancelling, please wait...</translation>
    </message>
    <message>
        <source>Generate a 12-hour night cycle for:
%1</source>
        <translation type="unfinished">Generate a 12-hour night cycle for:
%1</translation>
    </message>
    <message>
        <source>First-time setup: about %1 of AI models will be downloaded.
This happens only once and requires an internet connection.</source>
        <translation type="unfinished">First-time setup: about %1 of AI models will be downloaded.
This happens only once and requires an internet connection.</translation>
    </message>
    <message>
        <source>Download &amp;&amp; Start</source>
        <translation type="unfinished">Download &amp;&amp; Start</translation>
    </message>
    <message>
        <source>Estimated time: %1</source>
        <translation type="unfinished">Estimated time: %1</translation>
    </message>
</context>
<context>
    <name>NightConverterDialog</name>
    <message>
        <source>Image Adjuster</source>
        <translation type="unfinished">Image Adjuster</translation>
    </message>
    <message>
        <source>Image Path:</source>
        <translation type="unfinished">Image Path:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished">Browse</translation>
    </message>
    <message>
        <source>Image Adjustments</source>
        <translation type="unfinished">Image Adjustments</translation>
    </message>
    <message>
        <source>Please select an image.</source>
        <translation type="unfinished">Please select an image.</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation type="unfinished">Export Image</translation>
    </message>
    <message>
        <source>Use This Image</source>
        <translation type="unfinished">Use This Image</translation>
    </message>
    <message>
        <source>Hata</source>
        <translation type="unfinished">Hata</translation>
    </message>
    <message>
        <source>Resim yüklenemedi.</source>
        <translation type="unfinished">Resim yüklenemedi.</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation type="unfinished">Select Image</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.jpeg *.bmp)</source>
        <translation type="unfinished">Image Files (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Kaydedilecek işlenmiş bir resim bulunamadı.</source>
        <translation type="unfinished">Kaydedilecek işlenmiş bir resim bulunamadı.</translation>
    </message>
    <message>
        <source>İşlenmiş son resim kaydedilemedi:</source>
        <translation type="unfinished">İşlenmiş son resim kaydedilemedi:</translation>
    </message>
    <message>
        <source>Dışarı aktarılacak işlenmiş bir resim bulunamadı.</source>
        <translation type="unfinished">Dışarı aktarılacak işlenmiş bir resim bulunamadı.</translation>
    </message>
    <message>
        <source>Görüntüyü Orijinal Ölçekte Kaydet</source>
        <translation type="unfinished">Görüntüyü Orijinal Ölçekte Kaydet</translation>
    </message>
    <message>
        <source>Resim Dosyası (*.%1)</source>
        <translation type="unfinished">Resim Dosyası (*.%1)</translation>
    </message>
    <message>
        <source>Dosya kaydedilirken bir hata oluştu. Yazma izinlerini kontrol edin.</source>
        <translation type="unfinished">Dosya kaydedilirken bir hata oluştu. Yazma izinlerini kontrol edin.</translation>
    </message>
    <message>
        <source>Başarılı</source>
        <translation type="unfinished">Başarılı</translation>
    </message>
    <message>
        <source>Görüntü başarıyla dışarı aktarıldı:</source>
        <translation type="unfinished">Görüntü başarıyla dışarı aktarıldı:</translation>
    </message>
</context>
<context>
    <name>NightCycleController</name>
    <message>
        <source>Night Cycle (AI)</source>
        <translation type="unfinished">Night Cycle (AI)</translation>
    </message>
    <message>
        <source>Internal error: no core.</source>
        <translation type="unfinished">Internal error: no core.</translation>
    </message>
    <message>
        <source>Please save or open a project first.
Converted frames are stored in the project's Patch folder.</source>
        <translation type="unfinished">Please save or open a project first.
Converted frames are stored in the project's Patch folder.</translation>
    </message>
    <message>
        <source>No background image in the simulation.</source>
        <translation type="unfinished">No background image in the simulation.</translation>
    </message>
    <message>
        <source>The night cycle currently supports a single background image.
This patch contains %1 images.</source>
        <translation type="unfinished">The night cycle currently supports a single background image.
This patch contains %1 images.</translation>
    </message>
    <message>
        <source>No patch image has been confirmed yet.
Use "Add Image" in the Patch window first.</source>
        <translation type="unfinished">No patch image has been confirmed yet.
Use "Add Image" in the Patch window first.</translation>
    </message>
    <message>
        <source>The patch image no longer exists:
%1</source>
        <translation type="unfinished">The patch image no longer exists:
%1</translation>
    </message>
    <message>
        <source>Night Cycle</source>
        <translation type="unfinished">Night Cycle</translation>
    </message>
    <message>
        <source>Night Cycle - Update available</source>
        <translation type="unfinished">Night Cycle - Update available</translation>
    </message>
    <message>
        <source>A newer version of the AI service is available (%1).

Update now? Choosing "No" keeps using the installed version.</source>
        <translation type="unfinished">A newer version of the AI service is available (%1).

Update now? Choosing "No" keeps using the installed version.</translation>
    </message>
    <message>
        <source>&lt;b&gt;AI night conversion needs to be installed.&lt;/b&gt;&lt;br&gt;&lt;br&gt;The AI service is not bundled with the installer because of its size. It will be downloaded once and reused afterwards.&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Download size:&amp;nbsp;&amp;nbsp;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Disk space after install:&amp;nbsp;&amp;nbsp;&lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Install folder:&amp;nbsp;&amp;nbsp;%3&lt;br&gt;&lt;br&gt;The AI models themselves (about 1.4-5.7 GB) are downloaded separately on first conversion.&lt;br&gt;&lt;br&gt;Do you want to download it now?</source>
        <translation type="unfinished">&lt;b&gt;AI night conversion needs to be installed.&lt;/b&gt;&lt;br&gt;&lt;br&gt;The AI service is not bundled with the installer because of its size. It will be downloaded once and reused afterwards.&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Download size:&amp;nbsp;&amp;nbsp;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Disk space after install:&amp;nbsp;&amp;nbsp;&lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Install folder:&amp;nbsp;&amp;nbsp;%3&lt;br&gt;&lt;br&gt;The AI models themselves (about 1.4-5.7 GB) are downloaded separately on first conversion.&lt;br&gt;&lt;br&gt;Do you want to download it now?</translation>
    </message>
    <message>
        <source>Night Cycle - Install AI Service</source>
        <translation type="unfinished">Night Cycle - Install AI Service</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation type="unfinished">Preparing download...</translation>
    </message>
    <message>
        <source>AI service installed.</source>
        <translation type="unfinished">AI service installed.</translation>
    </message>
    <message>
        <source>Night Cycle - Install failed</source>
        <translation type="unfinished">Night Cycle - Install failed</translation>
    </message>
    <message>
        <source>Night Cycle - Update failed</source>
        <translation type="unfinished">Night Cycle - Update failed</translation>
    </message>
    <message>
        <source>The installed AI service could not be removed, so the update was not applied and the previous version is still in use:
%1

A file in that folder is still in use. Close the application, delete the folder manually, and start the conversion again.</source>
        <translation type="unfinished">The installed AI service could not be removed, so the update was not applied and the previous version is still in use:
%1

A file in that folder is still in use. Close the application, delete the folder manually, and start the conversion again.</translation>
    </message>
    <message>
        <source>Night Cycle - Reinstall AI Service</source>
        <translation type="unfinished">Night Cycle - Reinstall AI Service</translation>
    </message>
    <message>
        <source>The existing AI service files must be removed before the new version can be installed.

Folder to be deleted:
%1

%2 files  -  %3 MB

This cannot be undone. The new package (%4) will then be downloaded.</source>
        <translation type="unfinished">The existing AI service files must be removed before the new version can be installed.

Folder to be deleted:
%1

%2 files  -  %3 MB

This cannot be undone. The new package (%4) will then be downloaded.</translation>
    </message>
    <message>
        <source>Delete and reinstall</source>
        <translation type="unfinished">Delete and reinstall</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>The folder could not be removed:
%1

It may still be in use. Close the application, delete the folder manually, and try again.</source>
        <translation type="unfinished">The folder could not be removed:
%1

It may still be in use. Close the application, delete the folder manually, and try again.</translation>
    </message>
    <message>
        <source>Starting AI service...</source>
        <translation type="unfinished">Starting AI service...</translation>
    </message>
    <message>
        <source>Could not reach the conversion service:
%1</source>
        <translation type="unfinished">Could not reach the conversion service:
%1</translation>
    </message>
    <message>
        <source>Preparing conversion service...</source>
        <translation type="unfinished">Preparing conversion service...</translation>
    </message>
    <message>
        <source>Could not start: %1</source>
        <translation type="unfinished">Could not start: %1</translation>
    </message>
    <message>
        <source>Downloading %1  -  %2%  (%3 / %4 MB)</source>
        <translation type="unfinished">Downloading %1  -  %2%  (%3 / %4 MB)</translation>
    </message>
    <message>
        <source>Downloading %1  -  %2%</source>
        <translation type="unfinished">Downloading %1  -  %2%</translation>
    </message>
    <message>
        <source>Time slot %1 done  (%2 / %3)  -  %4% overall</source>
        <translation type="unfinished">Time slot %1 done  (%2 / %3)  -  %4% overall</translation>
    </message>
    <message>
        <source>Processing time slot %1  (%2 / %3)  -  %4% overall</source>
        <translation type="unfinished">Processing time slot %1  (%2 / %3)  -  %4% overall</translation>
    </message>
    <message>
        <source>Conversion failed: %1</source>
        <translation type="unfinished">Conversion failed: %1</translation>
    </message>
    <message>
        <source>Saving frames to the project...</source>
        <translation type="unfinished">Saving frames to the project...</translation>
    </message>
    <message>
        <source>Frames were saved but could not be loaded from:
%1</source>
        <translation type="unfinished">Frames were saved but could not be loaded from:
%1</translation>
    </message>
    <message>
        <source>Could not save frames: %1</source>
        <translation type="unfinished">Could not save frames: %1</translation>
    </message>
    <message>
        <source>Running for %1</source>
        <translation type="unfinished">Running for %1</translation>
    </message>
    <message>
        <source>  -  no update from the AI service for %1. It may still be working; press Cancel to stop it.</source>
        <translation type="unfinished">  -  no update from the AI service for %1. It may still be working; press Cancel to stop it.</translation>
    </message>
    <message>
        <source>  -  no update from the AI service for %1</source>
        <translation type="unfinished">  -  no update from the AI service for %1</translation>
    </message>
    <message>
        <source>Night cycle is ready. 12 frames loaded.</source>
        <translation type="unfinished">Night cycle is ready. 12 frames loaded.</translation>
    </message>
</context>
<context>
    <name>OpenWindow</name>
    <message>
        <source>version: %1</source>
        <translation type="unfinished">version: %1</translation>
    </message>
    <message>
        <source>Welcome to Halvora ILO</source>
        <translation type="unfinished">Welcome to Halvora ILO</translation>
    </message>
    <message>
        <source>HALVORA ILO</source>
        <translation type="unfinished">HALVORA ILO</translation>
    </message>
    <message>
        <source>   New</source>
        <translation type="unfinished">   New</translation>
    </message>
    <message>
        <source>  Open</source>
        <translation type="unfinished">  Open</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation type="unfinished">Project Name:</translation>
    </message>
    <message>
        <source>Project Folder:  </source>
        <translation type="unfinished">Project Folder:  </translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished">...</translation>
    </message>
    <message>
        <source>.hproj</source>
        <translation type="unfinished">.hproj</translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished">Create</translation>
    </message>
    <message>
        <source>Recent Projects</source>
        <translation type="unfinished">Recent Projects</translation>
    </message>
    <message>
        <source>Preparing for update...</source>
        <translation type="unfinished">Preparing for update...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished">Settings</translation>
    </message>
    <message>
        <source>✔ Disable Auto Start</source>
        <translation type="unfinished">✔ Disable Auto Start</translation>
    </message>
    <message>
        <source>Enable Auto Start</source>
        <translation type="unfinished">Enable Auto Start</translation>
    </message>
    <message>
        <source>Project Not Found</source>
        <translation type="unfinished">Project Not Found</translation>
    </message>
    <message>
        <source>The selected project file could not be found or has been moved.</source>
        <translation type="unfinished">The selected project file could not be found or has been moved.</translation>
    </message>
    <message>
        <source>Should this entry be removed from the recent projects list?</source>
        <translation type="unfinished">Should this entry be removed from the recent projects list?</translation>
    </message>
    <message>
        <source>Open Halvora Project File</source>
        <translation type="unfinished">Open Halvora Project File</translation>
    </message>
    <message>
        <source>Halvora Files (*.hproj)</source>
        <translation type="unfinished">Halvora Files (*.hproj)</translation>
    </message>
    <message>
        <source>Project Directory</source>
        <translation type="unfinished">Project Directory</translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished">Error</translation>
    </message>
    <message>
        <source>Could not create project directory: </source>
        <translation type="unfinished">Could not create project directory: </translation>
    </message>
    <message>
        <source>✔ Enable Auto Start</source>
        <translation type="unfinished">✔ Enable Auto Start</translation>
    </message>
    <message>
        <source>Disable Auto Start</source>
        <translation type="unfinished">Disable Auto Start</translation>
    </message>
    <message>
        <source>Invalid Project Name!</source>
        <translation type="unfinished">Invalid Project Name!</translation>
    </message>
    <message>
        <source>Empty Directory!</source>
        <translation type="unfinished">Empty Directory!</translation>
    </message>
    <message>
        <source>Directory is not found!</source>
        <translation type="unfinished">Directory is not found!</translation>
    </message>
    <message>
        <source>Halvora ILO Update</source>
        <translation type="unfinished">Halvora ILO Update</translation>
    </message>
    <message>
        <source>Details are written to:</source>
        <translation type="unfinished">Details are written to:</translation>
    </message>
    <message>
        <source>There is a new available version! Do you want to update?</source>
        <translation type="unfinished">There is a new available version! Do you want to update?</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation type="unfinished">Check for Updates...</translation>
    </message>
    <message>
        <source>Installed version: %1</source>
        <translation type="unfinished">Installed version: %1</translation>
    </message>
    <message>
        <source>Published version: %1</source>
        <translation type="unfinished">Published version: %1</translation>
    </message>
    <message>
        <source>Halvora ILO is up to date.</source>
        <translation type="unfinished">Halvora ILO is up to date.</translation>
    </message>
    <message>
        <source>This build is newer than the published version.</source>
        <translation type="unfinished">This build is newer than the published version.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation type="unfinished">The update server could not be reached.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation type="unfinished">Reason: %1</translation>
    </message>
    <message>
        <source>A new version of Halvora ILO is available.</source>
        <translation type="unfinished">A new version of Halvora ILO is available.</translation>
    </message>
    <message>
        <source>Available version: %1</source>
        <translation type="unfinished">Available version: %1</translation>
    </message>
    <message>
        <source>Do you want to update?</source>
        <translation type="unfinished">Do you want to update?</translation>
    </message>
    <message>
        <source>Your show keeps running. Nothing changes until you choose to update.</source>
        <translation type="unfinished">Your show keeps running. Nothing changes until you choose to update.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished">Later</translation>
    </message>
    <message>
        <source>Update...</source>
        <translation type="unfinished">Update...</translation>
    </message>
    <message>
        <source>Halvora ILO will close to install the update.</source>
        <translation type="unfinished">Halvora ILO will close to install the update.</translation>
    </message>
    <message>
        <source>Auto Start project</source>
        <translation type="unfinished">Auto Start project</translation>
    </message>
    <message>
        <source>Untitled project</source>
        <translation type="unfinished">Untitled project</translation>
    </message>
    <message>
        <source>The open project %1 will be saved first. Then Halvora ILO closes and the updater starts.</source>
        <translation type="unfinished">The open project %1 will be saved first. Then Halvora ILO closes and the updater starts.</translation>
    </message>
    <message>
        <source>Output (Art-Net, playback, schedules) stops until Halvora ILO starts again.</source>
        <translation type="unfinished">Output (Art-Net, playback, schedules) stops until Halvora ILO starts again.</translation>
    </message>
    <message>
        <source>Do you want to save the project and update now?</source>
        <translation type="unfinished">Do you want to save the project and update now?</translation>
    </message>
    <message>
        <source>Save and Update</source>
        <translation type="unfinished">Save and Update</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Halvora ILO closes and the updater starts.</source>
        <translation type="unfinished">Halvora ILO closes and the updater starts.</translation>
    </message>
    <message>
        <source>Do you want to update now?</source>
        <translation type="unfinished">Do you want to update now?</translation>
    </message>
    <message>
        <source>Close and Update</source>
        <translation type="unfinished">Close and Update</translation>
    </message>
    <message>
        <source>The project could not be saved, so the update was cancelled. Nothing was closed.</source>
        <translation type="unfinished">The project could not be saved, so the update was cancelled. Nothing was closed.</translation>
    </message>
    <message>
        <source>Internet connection could not be established! Please check your connection and try again.</source>
        <translation type="unfinished">Internet connection could not be established! Please check your connection and try again.</translation>
    </message>
    <message>
        <source>Administrator confirmation required</source>
        <translation type="unfinished">Administrator confirmation required</translation>
    </message>
    <message>
        <source>Halvora ILO is installed in a protected folder.</source>
        <translation type="unfinished">Halvora ILO is installed in a protected folder.</translation>
    </message>
    <message>
        <source>Installing this update will ask Windows for a one-time administrator confirmation. Halvora ILO itself does not need to run as administrator otherwise.

Continue?</source>
        <translation type="unfinished">Installing this update will ask Windows for a one-time administrator confirmation. Halvora ILO itself does not need to run as administrator otherwise.

Continue?</translation>
    </message>
    <message>
        <source>The update could not be started. Check the internet connection and try again.</source>
        <translation type="unfinished">The update could not be started. Check the internet connection and try again.</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Options</source>
        <translation type="unfinished">Options</translation>
    </message>
    <message>
        <source>Patch AutoSave</source>
        <translation type="unfinished">Patch AutoSave</translation>
    </message>
    <message>
        <source>Automatically save a recovery checkpoint</source>
        <translation type="unfinished">Automatically save a recovery checkpoint</translation>
    </message>
    <message>
        <source> min</source>
        <translation type="unfinished"> min</translation>
    </message>
    <message>
        <source>Load Last AutoSaved Patch</source>
        <translation type="unfinished">Load Last AutoSaved Patch</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation type="unfinished">Interval:</translation>
    </message>
    <message>
        <source>The checkpoint is only offered automatically after an unexpected shutdown. When you close the patch editor yourself, nothing is restored unless you load it from here.</source>
        <translation type="unfinished">The checkpoint is only offered automatically after an unexpected shutdown. When you close the patch editor yourself, nothing is restored unless you load it from here.</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation type="unfinished">Patch</translation>
    </message>
    <message>
        <source>Corvane Channel Limit</source>
        <translation type="unfinished">Corvane Channel Limit</translation>
    </message>
    <message>
        <source> channels</source>
        <translation type="unfinished"> channels</translation>
    </message>
    <message>
        <source>Warn above</source>
        <translation type="unfinished">Warn above</translation>
    </message>
    <message>
        <source>When a fixture would push a corvane past this many channels, Halvora ILO asks what to do before creating it. You can add it anyway, move the overflow into a new corvane automatically, or cancel and choose a target yourself.

This is a warning threshold, not a hard limit.</source>
        <translation type="unfinished">When a fixture would push a corvane past this many channels, Halvora ILO asks what to do before creating it. You can add it anyway, move the overflow into a new corvane automatically, or cancel and choose a target yourself.

This is a warning threshold, not a hard limit.</translation>
    </message>
    <message>
        <source>No autosaved patch is available.</source>
        <translation type="unfinished">No autosaved patch is available.</translation>
    </message>
    <message>
        <source>Last autosave: %1
%2</source>
        <translation type="unfinished">Last autosave: %1
%2</translation>
    </message>
</context>
<context>
    <name>PacketLog::PacketJournal</name>
    <message>
        <source>Packet journal buffer could not be allocated.</source>
        <translation type="unfinished">Packet journal buffer could not be allocated.</translation>
    </message>
</context>
<context>
    <name>PatchFile</name>
    <message>
        <source>The patch holds no valid group list ("corePatchData" is not a list).</source>
        <translation type="unfinished">The patch holds no valid group list ("corePatchData" is not a list).</translation>
    </message>
    <message>
        <source>The patch is nested too deeply to be a patch file.</source>
        <translation type="unfinished">The patch is nested too deeply to be a patch file.</translation>
    </message>
    <message>
        <source>The list "%1" holds %2 entries; at most %3 are supported.</source>
        <translation type="unfinished">The list "%1" holds %2 entries; at most %3 are supported.</translation>
    </message>
    <message>
        <source>The patch holds more than %1 LEDs and kinetic items.</source>
        <translation type="unfinished">The patch holds more than %1 LEDs and kinetic items.</translation>
    </message>
    <message>
        <source>The patch file is too large (%1 bytes; at most %2).</source>
        <translation type="unfinished">The patch file is too large (%1 bytes; at most %2).</translation>
    </message>
    <message>
        <source>The patch file is not valid JSON: %1 (at byte %2).</source>
        <translation type="unfinished">The patch file is not valid JSON: %1 (at byte %2).</translation>
    </message>
    <message>
        <source>The patch file does not hold a patch (its content is not a JSON object).</source>
        <translation type="unfinished">The patch file does not hold a patch (its content is not a JSON object).</translation>
    </message>
    <message>
        <source>The patch file "%1" could not be opened: %2</source>
        <translation type="unfinished">The patch file "%1" could not be opened: %2</translation>
    </message>
    <message>
        <source>The patch file "%1" could not be read: %2</source>
        <translation type="unfinished">The patch file "%1" could not be read: %2</translation>
    </message>
    <message>
        <source>The patch could not be saved to "%1": %2</source>
        <translation type="unfinished">The patch could not be saved to "%1": %2</translation>
    </message>
</context>
<context>
    <name>PatchStartWindow</name>
    <message>
        <source>background-color: rgb(40, 40, 40);
color: rgb(255, 255, 255);</source>
        <translation type="unfinished">background-color: rgb(40, 40, 40);
color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>New Patch Project</source>
        <translation type="unfinished">New Patch Project</translation>
    </message>
    <message>
        <source>background-color: rgba(255, 255, 255, 5);
color: rgb(255, 255, 255);</source>
        <translation type="unfinished">background-color: rgba(255, 255, 255, 5);
color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation type="unfinished">Protocol:</translation>
    </message>
    <message>
        <source>QComboBox { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 3px; }
QComboBox QAbstractItemView { background-color: black; color: white; border: 1px solid rgb(240, 130, 32); border-radius: 5px; selection-background-color: rgb(240, 130, 32); selection-color: rgb(0, 30, 39); }
QComboBox::drop-down { background-color: rgb(0, 50, 59); border: none; width: 16px; border-radius: 3px; }
QComboBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; height: 10px; }</source>
        <translation type="unfinished">QComboBox { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 3px; }
QComboBox QAbstractItemView { background-color: black; color: white; border: 1px solid rgb(240, 130, 32); border-radius: 5px; selection-background-color: rgb(240, 130, 32); selection-color: rgb(0, 30, 39); }
QComboBox::drop-down { background-color: rgb(0, 50, 59); border: none; width: 16px; border-radius: 3px; }
QComboBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; height: 10px; }</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation type="unfinished">DMX</translation>
    </message>
    <message>
        <source>DVI</source>
        <translation type="unfinished">DVI</translation>
    </message>
    <message>
        <source>ART-NET</source>
        <translation type="unfinished">ART-NET</translation>
    </message>
    <message>
        <source>TOV6S</source>
        <translation type="unfinished">TOV6S</translation>
    </message>
    <message>
        <source>TOV8</source>
        <translation type="unfinished">TOV8</translation>
    </message>
    <message>
        <source>IVRA</source>
        <translation type="unfinished">IVRA</translation>
    </message>
    <message>
        <source>CADOR</source>
        <translation type="unfinished">CADOR</translation>
    </message>
    <message>
        <source>PELOR</source>
        <translation type="unfinished">PELOR</translation>
    </message>
    <message>
        <source>DRAVO</source>
        <translation type="unfinished">DRAVO</translation>
    </message>
    <message>
        <source>BALNO</source>
        <translation type="unfinished">BALNO</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation type="unfinished">Device:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished">Name</translation>
    </message>
    <message>
        <source>QLineEdit { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 2px; }</source>
        <translation type="unfinished">QLineEdit { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 2px; }</translation>
    </message>
    <message>
        <source>New Patch</source>
        <translation type="unfinished">New Patch</translation>
    </message>
    <message>
        <source>QPushButton { background-color: rgb(0, 26, 30); color: white; border: 1px solid rgb(240, 130, 32); border-radius: 5px; width: 40px; height: 40px; padding: 0px; }
QPushButton:hover { background-color: rgba(240, 130, 32, 50); }
QPushButton:pressed { background-color: rgba(240, 130, 32, 100); }</source>
        <translation type="unfinished">QPushButton { background-color: rgb(0, 26, 30); color: white; border: 1px solid rgb(240, 130, 32); border-radius: 5px; width: 40px; height: 40px; padding: 0px; }
QPushButton:hover { background-color: rgba(240, 130, 32, 50); }
QPushButton:pressed { background-color: rgba(240, 130, 32, 100); }</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished">Create</translation>
    </message>
</context>
<context>
    <name>PatchWindow</name>
    <message>
        <source>Patch Window</source>
        <translation type="unfinished">Patch Window</translation>
    </message>
    <message>
        <source>background-color: rgb(50,50,50);</source>
        <translation type="unfinished">background-color: rgb(50,50,50);</translation>
    </message>
    <message>
        <source>QGraphicsView { background: transparent; border: 1px solid rgba(150,150,150,150); border-radius: 3px; margin-top: 0px; padding: 5px; }</source>
        <translation type="unfinished">QGraphicsView { background: transparent; border: 1px solid rgba(150,150,150,150); border-radius: 3px; margin-top: 0px; padding: 5px; }</translation>
    </message>
    <message>
        <source>QScrollArea { border: 1px solid gray; border-radius: 4px; }
QScrollBar { background-color: rgb(30,30,30); border: 1px solid rgba(160,160,160,150); border-radius: 4px; }
QScrollBar:vertical { background: transparent; width: 16px; margin: 0px; border: 2px solid gray; border-radius: 3px; }
QScrollBar::handle:vertical { background-color: rgba(240,130,42,255); min-height: 20px; border-radius: 3px; }
QScrollBar::handle:vertical:pressed { background-color: rgba(240,130,42,200); }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { background: transparent; height: 16px; subcontrol-origin: margin; border-radius: 2px; }</source>
        <translation type="unfinished">QScrollArea { border: 1px solid gray; border-radius: 4px; }
QScrollBar { background-color: rgb(30,30,30); border: 1px solid rgba(160,160,160,150); border-radius: 4px; }
QScrollBar:vertical { background: transparent; width: 16px; margin: 0px; border: 2px solid gray; border-radius: 3px; }
QScrollBar::handle:vertical { background-color: rgba(240,130,42,255); min-height: 20px; border-radius: 3px; }
QScrollBar::handle:vertical:pressed { background-color: rgba(240,130,42,200); }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { background: transparent; height: 16px; subcontrol-origin: margin; border-radius: 2px; }</translation>
    </message>
    <message>
        <source>background-color: rgba(0,0,0,0); color: rgb(255,255,255);</source>
        <translation type="unfinished">background-color: rgba(0,0,0,0); color: rgb(255,255,255);</translation>
    </message>
    <message>
        <source>Target: </source>
        <translation type="unfinished">Target: </translation>
    </message>
    <message>
        <source>QComboBox { background: rgb(0,26,30); color: rgb(250,140,42); font-weight: bold; border: 1px solid rgb(100,100,100); border-radius: 3px; padding: 3px; }
QComboBox QAbstractItemView { background: rgb(0,0,0); color: rgb(255,255,255); border: 1px solid rgb(240,130,32); border-radius: 5px; selection-background-color: rgb(240,130,32); selection-color: rgb(0,30,39); }
QComboBox::drop-down { background: rgb(0,50,59); border: none; width: 16px; border-radius: 3px; }
QComboBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; height: 10px; }</source>
        <translation type="unfinished">QComboBox { background: rgb(0,26,30); color: rgb(250,140,42); font-weight: bold; border: 1px solid rgb(100,100,100); border-radius: 3px; padding: 3px; }
QComboBox QAbstractItemView { background: rgb(0,0,0); color: rgb(255,255,255); border: 1px solid rgb(240,130,32); border-radius: 5px; selection-background-color: rgb(240,130,32); selection-color: rgb(0,30,39); }
QComboBox::drop-down { background: rgb(0,50,59); border: none; width: 16px; border-radius: 3px; }
QComboBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; height: 10px; }</translation>
    </message>
    <message>
        <source>By Insertion Order</source>
        <translation type="unfinished">By Insertion Order</translation>
    </message>
    <message>
        <source>By Channel Number</source>
        <translation type="unfinished">By Channel Number</translation>
    </message>
    <message>
        <source>By Universe Number</source>
        <translation type="unfinished">By Universe Number</translation>
    </message>
    <message>
        <source>Sorting Method:</source>
        <translation type="unfinished">Sorting Method:</translation>
    </message>
    <message>
        <source>background-color: rgba(0,0,0,0); color: rgb(255,100,32); border: 1px rgb(160,160,160);</source>
        <translation type="unfinished">background-color: rgba(0,0,0,0); color: rgb(255,100,32); border: 1px rgb(160,160,160);</translation>
    </message>
    <message>
        <source>QGroupBox { background: transparent; border: 2px solid rgba(150,150,150,150); border-radius: 3px; margin-top: 10px; padding: 5px; }
QGroupBox::title { color: rgb(245,130,32); font-weight: bold; subcontrol-origin: margin; padding: 2px 5px; }</source>
        <translation type="unfinished">QGroupBox { background: transparent; border: 2px solid rgba(150,150,150,150); border-radius: 3px; margin-top: 10px; padding: 5px; }
QGroupBox::title { color: rgb(245,130,32); font-weight: bold; subcontrol-origin: margin; padding: 2px 5px; }</translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished">Device</translation>
    </message>
    <message>
        <source>ART-NET</source>
        <translation type="unfinished">ART-NET</translation>
    </message>
    <message>
        <source>TOV6S</source>
        <translation type="unfinished">TOV6S</translation>
    </message>
    <message>
        <source>TOV8</source>
        <translation type="unfinished">TOV8</translation>
    </message>
    <message>
        <source>IVRA</source>
        <translation type="unfinished">IVRA</translation>
    </message>
    <message>
        <source>CADOR</source>
        <translation type="unfinished">CADOR</translation>
    </message>
    <message>
        <source>PELOR</source>
        <translation type="unfinished">PELOR</translation>
    </message>
    <message>
        <source>DRAVO</source>
        <translation type="unfinished">DRAVO</translation>
    </message>
    <message>
        <source>BALNO</source>
        <translation type="unfinished">BALNO</translation>
    </message>
    <message>
        <source>Apply the selected device type to this patch</source>
        <translation type="unfinished">Apply the selected device type to this patch</translation>
    </message>
    <message>
        <source>QPushButton { background: rgb(0,26,30); color: rgb(255,255,255); border: 1px solid rgb(240,130,32); border-radius: 5px; padding: 0px; }
QPushButton:hover { background: rgba(240,130,32,50); }
QPushButton:pressed { background: rgba(240,130,32,100); }</source>
        <translation type="unfinished">QPushButton { background: rgb(0,26,30); color: rgb(255,255,255); border: 1px solid rgb(240,130,32); border-radius: 5px; padding: 0px; }
QPushButton:hover { background: rgba(240,130,32,50); }
QPushButton:pressed { background: rgba(240,130,32,100); }</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished">View</translation>
    </message>
    <message>
        <source>QPushButton { background-color: rgb(225,70,16); color: rgb(255,255,255); border: 1px solid rgba(220,220,220,150); border-radius: 4px; padding: 4px; }
QPushButton:hover { background-color: rgb(225,70,16); }
QPushButton:pressed { background-color: rgb(20,20,20); }</source>
        <translation type="unfinished">QPushButton { background-color: rgb(225,70,16); color: rgb(255,255,255); border: 1px solid rgba(220,220,220,150); border-radius: 4px; padding: 4px; }
QPushButton:hover { background-color: rgb(225,70,16); }
QPushButton:pressed { background-color: rgb(20,20,20); }</translation>
    </message>
    <message>
        <source>Text Content:</source>
        <translation type="unfinished">Text Content:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished">Channel</translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished">Position</translation>
    </message>
    <message>
        <source>No Text</source>
        <translation type="unfinished">No Text</translation>
    </message>
    <message>
        <source>QPushButton { background: rgb(45,45,45); color: rgb(255,255,255); border: 2px solid rgba(150,150,150,120); border-radius: 5px; width: 40px; height: 40px; padding: 0px; }
QPushButton:hover { background: rgba(240,130,32,100); }
QPushButton:pressed { background: rgba(240,130,32,200); }</source>
        <translation type="unfinished">QPushButton { background: rgb(45,45,45); color: rgb(255,255,255); border: 2px solid rgba(150,150,150,120); border-radius: 5px; width: 40px; height: 40px; padding: 0px; }
QPushButton:hover { background: rgba(240,130,32,100); }
QPushButton:pressed { background: rgba(240,130,32,200); }</translation>
    </message>
    <message>
        <source>3D Preview</source>
        <translation type="unfinished">3D Preview</translation>
    </message>
    <message>
        <source>QPushButton { background: rgba(50,50,50,0.95); border: 1px solid rgba(220,220,220,220); border-radius: 4px; padding: 4px; }
QPushButton:hover { background: rgba(240,240,240,0.95); }
QPushButton:pressed { background: rgba(220,220,220,0.95); }</source>
        <translation type="unfinished">QPushButton { background: rgba(50,50,50,0.95); border: 1px solid rgba(220,220,220,220); border-radius: 4px; padding: 4px; }
QPushButton:hover { background: rgba(240,240,240,0.95); }
QPushButton:pressed { background: rgba(220,220,220,0.95); }</translation>
    </message>
    <message>
        <source>QSpinBox { background: rgb(0,26,30); color: rgb(250,140,42); font-weight: bold; border: 1px solid rgb(100,100,100); border-radius: 3px; padding: 2px; }
QSpinBox QLineEdit { border: none; background: transparent; }
QSpinBox::up-button, QSpinBox::down-button { background: rgb(0,0,0); border: none; width: 16px; border-radius: 2px; }
QSpinBox::up-button:hover, QSpinBox::down-button:hover { background: rgb(255,150,50); }
QSpinBox::up-button:pressed, QSpinBox::down-button:pressed { background: rgb(225,110,10); }
QSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); width: 10px; height: 10px; }
QSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; height: 10px; }</source>
        <translation type="unfinished">QSpinBox { background: rgb(0,26,30); color: rgb(250,140,42); font-weight: bold; border: 1px solid rgb(100,100,100); border-radius: 3px; padding: 2px; }
QSpinBox QLineEdit { border: none; background: transparent; }
QSpinBox::up-button, QSpinBox::down-button { background: rgb(0,0,0); border: none; width: 16px; border-radius: 2px; }
QSpinBox::up-button:hover, QSpinBox::down-button:hover { background: rgb(255,150,50); }
QSpinBox::up-button:pressed, QSpinBox::down-button:pressed { background: rgb(225,110,10); }
QSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); width: 10px; height: 10px; }
QSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; height: 10px; }</translation>
    </message>
    <message>
        <source>QPushButton { background: rgb(225,70,16); border: 1px solid rgba(220,220,220,220); border-radius: 4px; padding: 4px; }
QPushButton:hover { background: rgba(240,240,240,0.95); }
QPushButton:pressed { background: rgba(220,220,220,0.95); }</source>
        <translation type="unfinished">QPushButton { background: rgb(225,70,16); border: 1px solid rgba(220,220,220,220); border-radius: 4px; padding: 4px; }
QPushButton:hover { background: rgba(240,240,240,0.95); }
QPushButton:pressed { background: rgba(220,220,220,0.95); }</translation>
    </message>
    <message>
        <source>QListWidget { background-color: rgb(50,50,50); border: 1px solid rgb(160,160,160); border-radius: 3px; }
QListWidget::item { border: 1px solid rgba(240,130,32,80); border-radius: 2px; padding: 2px 5px; font-family: "Arial Rounded MT"; font-size: 10px; color: rgb(255,255,255); }
QListWidget::item:selected { color: rgb(255,255,255); background-color: rgba(240,130,32,200); }
QListWidget::item:hover { background-color: rgba(240,130,32,30); }</source>
        <translation type="unfinished">QListWidget { background-color: rgb(50,50,50); border: 1px solid rgb(160,160,160); border-radius: 3px; }
QListWidget::item { border: 1px solid rgba(240,130,32,80); border-radius: 2px; padding: 2px 5px; font-family: "Arial Rounded MT"; font-size: 10px; color: rgb(255,255,255); }
QListWidget::item:selected { color: rgb(255,255,255); background-color: rgba(240,130,32,200); }
QListWidget::item:hover { background-color: rgba(240,130,32,30); }</translation>
    </message>
    <message>
        <source>Z Layers (Depth)</source>
        <translation type="unfinished">Z Layers (Depth)</translation>
    </message>
    <message>
        <source>Fixture Layers</source>
        <translation type="unfinished">Fixture Layers</translation>
    </message>
    <message>
        <source>QScrollArea { background: transparent; border: 1px solid rgba(150,150,150,150); border-radius: 3px; margin-top: 0px; padding: 5px; }</source>
        <translation type="unfinished">QScrollArea { background: transparent; border: 1px solid rgba(150,150,150,150); border-radius: 3px; margin-top: 0px; padding: 5px; }</translation>
    </message>
    <message>
        <source>Background Images</source>
        <translation type="unfinished">Background Images</translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished">Update</translation>
    </message>
    <message>
        <source>QLineEdit { background: rgb(0,26,30); color: rgb(100,50,20); font-weight: bold; border: 1px solid rgb(100,100,100); border-radius: 3px; padding: 2px; }</source>
        <translation type="unfinished">QLineEdit { background: rgb(0,26,30); color: rgb(100,50,20); font-weight: bold; border: 1px solid rgb(100,100,100); border-radius: 3px; padding: 2px; }</translation>
    </message>
    <message>
        <source>Selecte Image Path:</source>
        <translation type="unfinished">Selecte Image Path:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished">Add</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished">File</translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished">Open</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished">Save as</translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished">New</translation>
    </message>
    <message>
        <source>QPushButton { background: rgb(225,135,60); color: rgb(255,255,255); border: 4px solid rgba(150,150,150,120); border-radius: 5px; width: 40px; height: 40px; padding: 0px; }
QPushButton:hover { background: rgba(240,130,32,100); }
QPushButton:pressed { background: rgba(240,130,32,200); }</source>
        <translation type="unfinished">QPushButton { background: rgb(225,135,60); color: rgb(255,255,255); border: 4px solid rgba(150,150,150,120); border-radius: 5px; width: 40px; height: 40px; padding: 0px; }
QPushButton:hover { background: rgba(240,130,32,100); }
QPushButton:pressed { background: rgba(240,130,32,200); }</translation>
    </message>
    <message>
        <source>Create
Patch</source>
        <translation type="unfinished">Create
Patch</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished">Tools</translation>
    </message>
    <message>
        <source>background-color: transparent; color: rgb(255,255,255); font-weight: bold;</source>
        <translation type="unfinished">background-color: transparent; color: rgb(255,255,255); font-weight: bold;</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished">Rotate</translation>
    </message>
    <message>
        <source>QPushButton { background: rgba(160,160,160,0.95); border-radius: 8px; padding: 4px; border: 1px solid rgba(220,220,220,0.6); }
QPushButton:hover { background: rgba(255,170,80,0.95); }
QPushButton:pressed { background: rgba(220,110,20,0.95); }</source>
        <translation type="unfinished">QPushButton { background: rgba(160,160,160,0.95); border-radius: 8px; padding: 4px; border: 1px solid rgba(220,220,220,0.6); }
QPushButton:hover { background: rgba(255,170,80,0.95); }
QPushButton:pressed { background: rgba(220,110,20,0.95); }</translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished">Step</translation>
    </message>
    <message>
        <source>QToolButton { background: rgb(50,50,50); color: rgb(255,255,255); border: 2px solid rgba(150,150,150,220); border-radius: 6px; padding: 4px; }
QToolButton:hover { background: rgb(255,170,80); }
QToolButton:pressed { background: rgb(220,110,20); }
QToolButton:disabled { background: rgba(240,130,32,0.35); color: rgba(25,25,25,0.4); }</source>
        <translation type="unfinished">QToolButton { background: rgb(50,50,50); color: rgb(255,255,255); border: 2px solid rgba(150,150,150,220); border-radius: 6px; padding: 4px; }
QToolButton:hover { background: rgb(255,170,80); }
QToolButton:pressed { background: rgb(220,110,20); }
QToolButton:disabled { background: rgba(240,130,32,0.35); color: rgba(25,25,25,0.4); }</translation>
    </message>
    <message>
        <source>QDoubleSpinBox { background-color: rgb(0,26,30); color: rgb(255,255,255); font-weight: bold; border: 1px solid rgb(100,100,100); border-radius: 3px; padding: 4px 6px; }
QDoubleSpinBox QLineEdit { background-color: transparent; color: rgb(255,255,255); padding-right: 19px; qproperty-alignment: AlignRight; }
QDoubleSpinBox::up-button, QDoubleSpinBox::down-button { background: rgb(0,0,0); border: none; width: 15px; border-radius: 2px; subcontrol-origin: border; }
QDoubleSpinBox::up-button:hover, QDoubleSpinBox::down-button:hover { background: rgb(255,150,50); }
QDoubleSpinBox::up-button { subcontrol-position: top right; right: 1px; top: 1px; }
QDoubleSpinBox::down-button { subcontrol-position: bottom right; right: 1px; bottom: 1px; }
QDoubleSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); width: 9px; height: 9px; }
QDoubleSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 9px; height: 9px; }</source>
        <translation type="unfinished">QDoubleSpinBox { background-color: rgb(0,26,30); color: rgb(255,255,255); font-weight: bold; border: 1px solid rgb(100,100,100); border-radius: 3px; padding: 4px 6px; }
QDoubleSpinBox QLineEdit { background-color: transparent; color: rgb(255,255,255); padding-right: 19px; qproperty-alignment: AlignRight; }
QDoubleSpinBox::up-button, QDoubleSpinBox::down-button { background: rgb(0,0,0); border: none; width: 15px; border-radius: 2px; subcontrol-origin: border; }
QDoubleSpinBox::up-button:hover, QDoubleSpinBox::down-button:hover { background: rgb(255,150,50); }
QDoubleSpinBox::up-button { subcontrol-position: top right; right: 1px; top: 1px; }
QDoubleSpinBox::down-button { subcontrol-position: bottom right; right: 1px; bottom: 1px; }
QDoubleSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); width: 9px; height: 9px; }
QDoubleSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 9px; height: 9px; }</translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished">W</translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished">X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished">Y</translation>
    </message>
    <message>
        <source>Align Middle</source>
        <translation type="unfinished">Align Middle</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation type="unfinished">Align Top</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation type="unfinished">Flip X</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation type="unfinished">Flip Y</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation type="unfinished">Align Left</translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished">H</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation type="unfinished">Align Bottom</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation type="unfinished">Align Center</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation type="unfinished">Align Right</translation>
    </message>
    <message>
        <source>Item Box</source>
        <translation type="unfinished">Item Box</translation>
    </message>
    <message>
        <source>Add  Fixture</source>
        <translation type="unfinished">Add  Fixture</translation>
    </message>
    <message>
        <source>Remove Fixture</source>
        <translation type="unfinished">Remove Fixture</translation>
    </message>
    <message>
        <source>QPushButton { background: rgb(45,45,45); color: rgb(255,255,255); border: 3px solid rgba(240,130,40,120); border-radius: 5px; width: 40px; height: 40px; padding: 0px; }
QPushButton:hover { background: rgba(240,130,32,100); }
QPushButton:pressed { background: rgba(240,130,32,200); }</source>
        <translation type="unfinished">QPushButton { background: rgb(45,45,45); color: rgb(255,255,255); border: 3px solid rgba(240,130,40,120); border-radius: 5px; width: 40px; height: 40px; padding: 0px; }
QPushButton:hover { background: rgba(240,130,32,100); }
QPushButton:pressed { background: rgba(240,130,32,200); }</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished">Add Group</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation type="unfinished">Remove Group</translation>
    </message>
    <message>
        <source>Add Corvane</source>
        <translation type="unfinished">Add Corvane</translation>
    </message>
    <message>
        <source>Remove Corvane</source>
        <translation type="unfinished">Remove Corvane</translation>
    </message>
    <message>
        <source>Select a corvane in the tree to edit its settings.</source>
        <translation type="unfinished">Select a corvane in the tree to edit its settings.</translation>
    </message>
    <message>
        <source>New Patch</source>
        <translation type="unfinished">New Patch</translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished">Error</translation>
    </message>
    <message>
        <source>The patch could not be opened: the output did not pause.</source>
        <translation type="unfinished">The patch could not be opened: the output did not pause.</translation>
    </message>
    <message>
        <source>Open Patch File</source>
        <translation type="unfinished">Open Patch File</translation>
    </message>
    <message>
        <source>HPatch Files (*.hpatch)</source>
        <translation type="unfinished">HPatch Files (*.hpatch)</translation>
    </message>
    <message>
        <source>Save Patch As</source>
        <translation type="unfinished">Save Patch As</translation>
    </message>
    <message>
        <source>The group could not be added: the output did not pause.</source>
        <translation type="unfinished">The group could not be added: the output did not pause.</translation>
    </message>
    <message>
        <source>The patch already uses %1.</source>
        <translation type="unfinished">The patch already uses %1.</translation>
    </message>
    <message>
        <source>Change Device</source>
        <translation type="unfinished">Change Device</translation>
    </message>
    <message>
        <source>Change the device type of this patch from %1 to %2?

This changes the Art-Net packet dialect used for broadcast and recording. Save the patch to make it permanent.</source>
        <translation type="unfinished">Change the device type of this patch from %1 to %2?

This changes the Art-Net packet dialect used for broadcast and recording. Save the patch to make it permanent.</translation>
    </message>
    <message>
        <source>Patch yeni mimariye dönüştürüldü.

Gruplar: %1
Corvane: %2  (eski dosyada %3 corvane kaydı)
Fikstür: %4  (eski dosyada %5)
Piksel: %6 LED + %7 kinetik
Sahne nesnesi: %8</source>
        <translation type="unfinished">Patch yeni mimariye dönüştürüldü.

Gruplar: %1
Corvane: %2  (eski dosyada %3 corvane kaydı)
Fikstür: %4  (eski dosyada %5)
Piksel: %6 LED + %7 kinetik
Sahne nesnesi: %8</translation>
    </message>
    <message>
        <source>

%1 fikstür birden fazla evrene yayıldığı için parçalara bölündü (yeni mimaride her fikstür tek bir Corvane'e aittir).</source>
        <translation type="unfinished">

%1 fikstür birden fazla evrene yayıldığı için parçalara bölündü (yeni mimaride her fikstür tek bir Corvane'e aittir).</translation>
    </message>
    <message>
        <source>

%1 corvane kaydı aynı Art-Net adresini (IP + Net + Subnet + Universe) paylaştığı için tek Corvane altında birleştirildi.</source>
        <translation type="unfinished">

%1 corvane kaydı aynı Art-Net adresini (IP + Net + Subnet + Universe) paylaştığı için tek Corvane altında birleştirildi.</translation>
    </message>
    <message>
        <source>

Özgün dosyanın yedeği:
%1</source>
        <translation type="unfinished">

Özgün dosyanın yedeği:
%1</translation>
    </message>
    <message>
        <source>

Dönüştürülen patch henüz kaydedilmedi; eski dosyanın üzerine yazılmaması için kaydederken yeni bir ad sorulacaktır.</source>
        <translation type="unfinished">

Dönüştürülen patch henüz kaydedilmedi; eski dosyanın üzerine yazılmaması için kaydederken yeni bir ad sorulacaktır.</translation>
    </message>
    <message>
        <source>

DİKKAT: piksel sayısı korunmadı. Patch'i yayına almadan önce kontrol edin.</source>
        <translation type="unfinished">

DİKKAT: piksel sayısı korunmadı. Patch'i yayına almadan önce kontrol edin.</translation>
    </message>
    <message>
        <source>Dönüşüm tamamlandı (uyarılarla)</source>
        <translation type="unfinished">Dönüşüm tamamlandı (uyarılarla)</translation>
    </message>
    <message>
        <source>Dönüşüm tamamlandı</source>
        <translation type="unfinished">Dönüşüm tamamlandı</translation>
    </message>
    <message>
        <source>The autosaved patch could not be opened.</source>
        <translation type="unfinished">The autosaved patch could not be opened.</translation>
    </message>
    <message>
        <source>The autosaved patch file is damaged and cannot be read.</source>
        <translation type="unfinished">The autosaved patch file is damaged and cannot be read.</translation>
    </message>
    <message>
        <source>Recover AutoSaved Patch</source>
        <translation type="unfinished">Recover AutoSaved Patch</translation>
    </message>
    <message>
        <source>Halvora ILO did not shut down properly last time.

An autosaved patch from %1 was found.
Do you want to load it?</source>
        <translation type="unfinished">Halvora ILO did not shut down properly last time.

An autosaved patch from %1 was found.
Do you want to load it?</translation>
    </message>
    <message>
        <source>Fixtures added to cluster</source>
        <translation type="unfinished">Fixtures added to cluster</translation>
    </message>
    <message>
        <source>One or more of the selected fixtures already belong to an existing cluster. That cluster's remaining members have been added automatically, so the new cluster will contain the whole of it.</source>
        <translation type="unfinished">One or more of the selected fixtures already belong to an existing cluster. That cluster's remaining members have been added automatically, so the new cluster will contain the whole of it.</translation>
    </message>
    <message>
        <source>New Cluster</source>
        <translation type="unfinished">New Cluster</translation>
    </message>
    <message>
        <source>Cluster Name:</source>
        <translation type="unfinished">Cluster Name:</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation type="unfinished">Cluster</translation>
    </message>
    <message>
        <source>Select Cluster Color</source>
        <translation type="unfinished">Select Cluster Color</translation>
    </message>
    <message>
        <source>Rename Cluster</source>
        <translation type="unfinished">Rename Cluster</translation>
    </message>
    <message>
        <source>Change Cluster Color</source>
        <translation type="unfinished">Change Cluster Color</translation>
    </message>
    <message>
        <source>Hata: Patch dosyası okunamadı.</source>
        <translation type="unfinished">Hata: Patch dosyası okunamadı.</translation>
    </message>
    <message>
        <source>Hata: Geçersiz JSON formatı.</source>
        <translation type="unfinished">Hata: Geçersiz JSON formatı.</translation>
    </message>
    <message>
        <source>Legacy Project Format Detected</source>
        <translation type="unfinished">Legacy Project Format Detected</translation>
    </message>
    <message>
        <source>This project was saved in an older version of Halvora Ilo. To ensure correct operation, the file needs to be converted to the new patch architecture.

Do you want to automatically convert and open this project?
(A backup of your original project file will be preserved.)</source>
        <translation type="unfinished">This project was saved in an older version of Halvora Ilo. To ensure correct operation, the file needs to be converted to the new patch architecture.

Do you want to automatically convert and open this project?
(A backup of your original project file will be preserved.)</translation>
    </message>
    <message>
        <source>Dönüşüm başarısız</source>
        <translation type="unfinished">Dönüşüm başarısız</translation>
    </message>
    <message>
        <source>Patch yeni mimariye dönüştürülemedi.

%1

Özgün dosyanız değiştirilmedi.</source>
        <translation type="unfinished">Patch yeni mimariye dönüştürülemedi.

%1

Özgün dosyanız değiştirilmedi.</translation>
    </message>
    <message>
        <source>Bilinmeyen bir veri hatası oluştu.</source>
        <translation type="unfinished">Bilinmeyen bir veri hatası oluştu.</translation>
    </message>
    <message>
        <source>Hata: Patch dosyası kaydedilemedi.</source>
        <translation type="unfinished">Hata: Patch dosyası kaydedilemedi.</translation>
    </message>
    <message>
        <source>This image has no content to export.</source>
        <translation type="unfinished">This image has no content to export.</translation>
    </message>
    <message>
        <source>PNG Image (*.png)</source>
        <translation type="unfinished">PNG Image (*.png)</translation>
    </message>
    <message>
        <source>JPEG Image (*.jpeg)</source>
        <translation type="unfinished">JPEG Image (*.jpeg)</translation>
    </message>
    <message>
        <source>JPG Image (*.jpg)</source>
        <translation type="unfinished">JPG Image (*.jpg)</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation type="unfinished">Save Image As</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation type="unfinished">Save Image</translation>
    </message>
    <message>
        <source>Image Saved</source>
        <translation type="unfinished">Image Saved</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation type="unfinished">Save Failed</translation>
    </message>
    <message>
        <source>The image was saved successfully.</source>
        <translation type="unfinished">The image was saved successfully.</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation type="unfinished">The image could not be saved.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished">Folder</translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished">Size</translation>
    </message>
    <message>
        <source>%3 x %4 px</source>
        <translation type="unfinished">%3 x %4 px</translation>
    </message>
    <message>
        <source>There is no image in the patch to update.</source>
        <translation type="unfinished">There is no image in the patch to update.</translation>
    </message>
    <message>
        <source>Aspect Ratio Mismatch</source>
        <translation type="unfinished">Aspect Ratio Mismatch</translation>
    </message>
    <message>
        <source>The new image has a different aspect ratio</source>
        <translation type="unfinished">The new image has a different aspect ratio</translation>
    </message>
    <message>
        <source>Choose how the replacement should fit into the existing image box.</source>
        <translation type="unfinished">Choose how the replacement should fit into the existing image box.</translation>
    </message>
    <message>
        <source>Current box</source>
        <translation type="unfinished">Current box</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 x %2&lt;/b&gt;</source>
        <translation type="unfinished">&lt;b&gt;%1 x %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>New image</source>
        <translation type="unfinished">New image</translation>
    </message>
    <message>
        <source>&lt;b&gt;%4 x %5&lt;/b&gt;</source>
        <translation type="unfinished">&lt;b&gt;%4 x %5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Keep current box (%1 x %2)</source>
        <translation type="unfinished">Keep current box (%1 x %2)</translation>
    </message>
    <message>
        <source>Use new size (%1 x %2)</source>
        <translation type="unfinished">Use new size (%1 x %2)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>The patch was not changed: the output did not pause in time.</source>
        <translation type="unfinished">The patch was not changed: the output did not pause in time.</translation>
    </message>
</context>
<context>
    <name>PlaylistPreviewWindow</name>
    <message>
        <source>Playlist Live Preview</source>
        <translation type="unfinished">Playlist Live Preview</translation>
    </message>
</context>
<context>
    <name>PlaylistRenderDialog</name>
    <message>
        <source>Render Playlist</source>
        <translation type="unfinished">Render Playlist</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished">Format:</translation>
    </message>
    <message>
        <source>HPX (Art-Net Record)</source>
        <translation type="unfinished">HPX (Art-Net Record)</translation>
    </message>
    <message>
        <source>MP4 (Video)</source>
        <translation type="unfinished">MP4 (Video)</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation type="unfinished">File Name:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished">File Name</translation>
    </message>
    <message>
        <source>Save Location:</source>
        <translation type="unfinished">Save Location:</translation>
    </message>
    <message>
        <source>Select Record Location</source>
        <translation type="unfinished">Select Record Location</translation>
    </message>
    <message>
        <source>Record Length:</source>
        <translation type="unfinished">Record Length:</translation>
    </message>
    <message>
        <source>Full Timeline</source>
        <translation type="unfinished">Full Timeline</translation>
    </message>
    <message>
        <source>Duration (Seconds)</source>
        <translation type="unfinished">Duration (Seconds)</translation>
    </message>
    <message>
        <source>Period Count</source>
        <translation type="unfinished">Period Count</translation>
    </message>
    <message>
        <source>Frame Count</source>
        <translation type="unfinished">Frame Count</translation>
    </message>
    <message>
        <source>Full Timeline: renders the timeline once, from the start to the end of the last block.
Duration: renders exactly seconds x FPS frames; the timeline loops if it is shorter.
Period Count: one period is one full pass of the timeline; renders N seamless loops.
Frame Count: renders exactly N frames.</source>
        <translation type="unfinished">Full Timeline: renders the timeline once, from the start to the end of the last block.
Duration: renders exactly seconds x FPS frames; the timeline loops if it is shorter.
Period Count: one period is one full pass of the timeline; renders N seamless loops.
Frame Count: renders exactly N frames.</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation type="unfinished">Channel Mode:</translation>
    </message>
    <message>
        <source>Dynamic Channel Mode</source>
        <translation type="unfinished">Dynamic Channel Mode</translation>
    </message>
    <message>
        <source>512 Channel Mode</source>
        <translation type="unfinished">512 Channel Mode</translation>
    </message>
    <message>
        <source>1024 Channel Mode</source>
        <translation type="unfinished">1024 Channel Mode</translation>
    </message>
    <message>
        <source>2048 Channel Mode</source>
        <translation type="unfinished">2048 Channel Mode</translation>
    </message>
    <message>
        <source>4096 Channel Mode</source>
        <translation type="unfinished">4096 Channel Mode</translation>
    </message>
    <message>
        <source>Dynamic: every universe is recorded up to the highest
  channel it actually uses.
512 / 1024 / 2048 / 4096: every universe is recorded at
  exactly that length. Longer data is trimmed, shorter
  data is padded with zeros, and the length field of the
  packet is set accordingly.

This applies to the recording only; broadcasting has its
  own selector in the Art-Net window.</source>
        <translation type="unfinished">Dynamic: every universe is recorded up to the highest
  channel it actually uses.
512 / 1024 / 2048 / 4096: every universe is recorded at
  exactly that length. Longer data is trimmed, shorter
  data is padded with zeros, and the length field of the
  packet is set accordingly.

This applies to the recording only; broadcasting has its
  own selector in the Art-Net window.</translation>
    </message>
    <message>
        <source>Video Content:</source>
        <translation type="unfinished">Video Content:</translation>
    </message>
    <message>
        <source>All Groups: every group is placed in its own cell, as in the playlist monitor.
A single group: only that group's frame is rendered, as in its own preview.</source>
        <translation type="unfinished">All Groups: every group is placed in its own cell, as in the playlist monitor.
A single group: only that group's frame is rendered, as in its own preview.</translation>
    </message>
    <message>
        <source>GPS Sync Compatible Record (BALNO)</source>
        <translation type="unfinished">GPS Sync Compatible Record (BALNO)</translation>
    </message>
    <message>
        <source>BALNO: the devices synchronize themselves over GPS.

The recording is split into one file per group and every
  file starts with the GPS-Sync metadata block. The target
  FPS written into that block is your current FPS setting.

TOV6S units are synchronized over the cable, not over GPS;
  for them use the TOV6S box below.</source>
        <translation type="unfinished">BALNO: the devices synchronize themselves over GPS.

The recording is split into one file per group and every
  file starts with the GPS-Sync metadata block. The target
  FPS written into that block is your current FPS setting.

TOV6S units are synchronized over the cable, not over GPS;
  for them use the TOV6S box below.</translation>
    </message>
    <message>
        <source>TOV6S Sync Compatible Record (Wired)</source>
        <translation type="unfinished">TOV6S Sync Compatible Record (Wired)</translation>
    </message>
    <message>
        <source>TOV6S: the devices are synchronized over the cable, not
  over GPS.

The recording is split into one file per group exactly as
  in the GPS path; the record mechanism is the same.

The only difference is the target FPS written into the
  metadata: it is the FPS recommended for the heaviest
  universe of the patch, not your FPS setting, so that
  every cable-synchronized TOV6S runs at the same pace.
  Your FPS setting itself is not touched.</source>
        <translation type="unfinished">TOV6S: the devices are synchronized over the cable, not
  over GPS.

The recording is split into one file per group exactly as
  in the GPS path; the record mechanism is the same.

The only difference is the target FPS written into the
  metadata: it is the FPS recommended for the heaviest
  universe of the patch, not your FPS setting, so that
  every cable-synchronized TOV6S runs at the same pace.
  Your FPS setting itself is not touched.</translation>
    </message>
    <message>
        <source>Start Render</source>
        <translation type="unfinished">Start Render</translation>
    </message>
    <message>
        <source>All Groups (Monitor)</source>
        <translation type="unfinished">All Groups (Monitor)</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished">Confirmation</translation>
    </message>
    <message>
        <source>Start Render (HPX)</source>
        <translation type="unfinished">Start Render (HPX)</translation>
    </message>
    <message>
        <source>Start Render (MP4)</source>
        <translation type="unfinished">Start Render (MP4)</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation type="unfinished">Duration: %1</translation>
    </message>
    <message>
        <source>Rate: %1 FPS</source>
        <translation type="unfinished">Rate: %1 FPS</translation>
    </message>
    <message>
        <source>Target: %1 frames  (timeline %2)</source>
        <translation type="unfinished">Target: %1 frames  (timeline %2)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished">Error</translation>
    </message>
    <message>
        <source>The following file(s) already exist and will be replaced when the render completes successfully:

%1

Do you want to continue?</source>
        <translation type="unfinished">The following file(s) already exist and will be replaced when the render completes successfully:

%1

Do you want to continue?</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation type="unfinished">Select Directory</translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"> s</translation>
    </message>
    <message>
        <source> period(s)</source>
        <translation type="unfinished"> period(s)</translation>
    </message>
    <message>
        <source> frame(s)</source>
        <translation type="unfinished"> frame(s)</translation>
    </message>
    <message>
        <source>This feature will only customize the recorded package for GPS-synchronized BALNO devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file. Do you approve?</source>
        <translation type="unfinished">This feature will only customize the recorded package for GPS-synchronized BALNO devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file. Do you approve?</translation>
    </message>
    <message>
        <source>This feature will only customize the recorded package for cable-synchronized TOV6S devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file.

No driven channel was found in the patch, so the recording will keep your current %1 FPS setting.

Do you approve?</source>
        <translation type="unfinished">This feature will only customize the recorded package for cable-synchronized TOV6S devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file.

No driven channel was found in the patch, so the recording will keep your current %1 FPS setting.

Do you approve?</translation>
    </message>
    <message>
        <source>This feature will only customize the recorded package for cable-synchronized TOV6S devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file.

The target FPS written into the recording will be %1 (recommended for the heaviest universe of the patch), not your current %2 FPS setting. Your FPS setting is not changed.

Do you approve?</source>
        <translation type="unfinished">This feature will only customize the recorded package for cable-synchronized TOV6S devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file.

The target FPS written into the recording will be %1 (recommended for the heaviest universe of the patch), not your current %2 FPS setting. Your FPS setting is not changed.

Do you approve?</translation>
    </message>
    <message>
        <source>Please check file name and location.</source>
        <translation type="unfinished">Please check file name and location.</translation>
    </message>
    <message>
        <source>The file name contains characters that are not allowed: %1</source>
        <translation type="unfinished">The file name contains characters that are not allowed: %1</translation>
    </message>
    <message>
        <source>The save location does not exist:
%1</source>
        <translation type="unfinished">The save location does not exist:
%1</translation>
    </message>
    <message>
        <source>The timeline is empty. Add at least one animation before rendering.</source>
        <translation type="unfinished">The timeline is empty. Add at least one animation before rendering.</translation>
    </message>
</context>
<context>
    <name>PlaylistRenderProgressWindow</name>
    <message>
        <source>Rendering Playlist</source>
        <translation type="unfinished">Rendering Playlist</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished">Open Folder</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished">Close</translation>
    </message>
    <message>
        <source>Cancel Render</source>
        <translation type="unfinished">Cancel Render</translation>
    </message>
    <message>
        <source>Rendering playlist as %1</source>
        <translation type="unfinished">Rendering playlist as %1</translation>
    </message>
    <message>
        <source>Preparing render...</source>
        <translation type="unfinished">Preparing render...</translation>
    </message>
    <message>
        <source>Final checks in progress</source>
        <translation type="unfinished">Final checks in progress</translation>
    </message>
    <message>
        <source>Rendering frames...</source>
        <translation type="unfinished">Rendering frames...</translation>
    </message>
    <message>
        <source>Finalizing output files...</source>
        <translation type="unfinished">Finalizing output files...</translation>
    </message>
    <message>
        <source>Frames: %1 / %2</source>
        <translation type="unfinished">Frames: %1 / %2</translation>
    </message>
    <message>
        <source>Elapsed: %1</source>
        <translation type="unfinished">Elapsed: %1</translation>
    </message>
    <message>
        <source>Remaining: %1</source>
        <translation type="unfinished">Remaining: %1</translation>
    </message>
    <message>
        <source>Render completed</source>
        <translation type="unfinished">Render completed</translation>
    </message>
    <message>
        <source>The output was written and verified.</source>
        <translation type="unfinished">The output was written and verified.</translation>
    </message>
    <message>
        <source>Render cancelled</source>
        <translation type="unfinished">Render cancelled</translation>
    </message>
    <message>
        <source>The render was cancelled. No output file was kept.</source>
        <translation type="unfinished">The render was cancelled. No output file was kept.</translation>
    </message>
    <message>
        <source>Render failed</source>
        <translation type="unfinished">Render failed</translation>
    </message>
    <message>
        <source>The render could not be completed. No output file was kept.</source>
        <translation type="unfinished">The render could not be completed. No output file was kept.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation type="unfinished">Cancelling...</translation>
    </message>
</context>
<context>
    <name>PlaylistRenderer</name>
    <message>
        <source>Writing to the file failed:
%1
%2</source>
        <translation type="unfinished">Writing to the file failed:
%1
%2</translation>
    </message>
    <message>
        <source>No DMX data could be produced. The groups have no LED mapping in the playlist preview.</source>
        <translation type="unfinished">No DMX data could be produced. The groups have no LED mapping in the playlist preview.</translation>
    </message>
    <message>
        <source>Could not open the file for writing:
%1
%2</source>
        <translation type="unfinished">Could not open the file for writing:
%1
%2</translation>
    </message>
    <message>
        <source>Verification failed: %1 could not be read back.</source>
        <translation type="unfinished">Verification failed: %1 could not be read back.</translation>
    </message>
    <message>
        <source>Verification failed for %1: %2 bytes were written but %3 bytes were found on disk.</source>
        <translation type="unfinished">Verification failed for %1: %2 bytes were written but %3 bytes were found on disk.</translation>
    </message>
    <message>
        <source>Verification failed for %1: the GPS header does not match the written data.</source>
        <translation type="unfinished">Verification failed for %1: the GPS header does not match the written data.</translation>
    </message>
    <message>
        <source>Verification failed for %1: the GPS header reports %2 frames instead of %3.</source>
        <translation type="unfinished">Verification failed for %1: the GPS header reports %2 frames instead of %3.</translation>
    </message>
    <message>
        <source>Verification failed for %1: the GPS header frame size does not match the records.</source>
        <translation type="unfinished">Verification failed for %1: the GPS header frame size does not match the records.</translation>
    </message>
    <message>
        <source>Verification failed for %1: the file ends early at frame %2.</source>
        <translation type="unfinished">Verification failed for %1: the file ends early at frame %2.</translation>
    </message>
    <message>
        <source>Verification failed for %1: packet %2 of frame %3 is malformed.</source>
        <translation type="unfinished">Verification failed for %1: packet %2 of frame %3 is malformed.</translation>
    </message>
    <message>
        <source>Verification failed for %1: the time stamp of frame %2 is wrong.</source>
        <translation type="unfinished">Verification failed for %1: the time stamp of frame %2 is wrong.</translation>
    </message>
    <message>
        <source>Verification failed for %1: unexpected data after the last frame.</source>
        <translation type="unfinished">Verification failed for %1: unexpected data after the last frame.</translation>
    </message>
    <message>
        <source>Verification failed for %1: the checksum of the file does not match the rendered data.</source>
        <translation type="unfinished">Verification failed for %1: the checksum of the file does not match the rendered data.</translation>
    </message>
    <message>
        <source>%1: GPS header OK (%2 frames, %3 universes, %4 FPS), %5, checksum verified</source>
        <translation type="unfinished">%1: GPS header OK (%2 frames, %3 universes, %4 FPS), %5, checksum verified</translation>
    </message>
    <message>
        <source>%1: %2 frames x %3 packets, %4, checksum verified</source>
        <translation type="unfinished">%1: %2 frames x %3 packets, %4, checksum verified</translation>
    </message>
    <message>
        <source>Could not replace %1 with the rendered file.</source>
        <translation type="unfinished">Could not replace %1 with the rendered file.</translation>
    </message>
    <message>
        <source>The video encoder stopped unexpectedly.
%1</source>
        <translation type="unfinished">The video encoder stopped unexpectedly.
%1</translation>
    </message>
    <message>
        <source>ffmpeg.exe was not found next to the application:
%1</source>
        <translation type="unfinished">ffmpeg.exe was not found next to the application:
%1</translation>
    </message>
    <message>
        <source>Invalid video size.</source>
        <translation type="unfinished">Invalid video size.</translation>
    </message>
    <message>
        <source>The video encoder (ffmpeg) could not be started.</source>
        <translation type="unfinished">The video encoder (ffmpeg) could not be started.</translation>
    </message>
    <message>
        <source>The video encoder reported an error:
%1</source>
        <translation type="unfinished">The video encoder reported an error:
%1</translation>
    </message>
    <message>
        <source>Verification failed: the video file %1 was not created.</source>
        <translation type="unfinished">Verification failed: the video file %1 was not created.</translation>
    </message>
    <message>
        <source>Verification failed: ffmpeg could not be started to check %1.</source>
        <translation type="unfinished">Verification failed: ffmpeg could not be started to check %1.</translation>
    </message>
    <message>
        <source>Verification failed: %1 could not be read as a video.
%2</source>
        <translation type="unfinished">Verification failed: %1 could not be read as a video.
%2</translation>
    </message>
    <message>
        <source>Verification failed for %1: the video contains %2 frames but %3 were rendered.</source>
        <translation type="unfinished">Verification failed for %1: the video contains %2 frames but %3 were rendered.</translation>
    </message>
    <message>
        <source>%1: %2 frames verified (%3 x %4, %5 FPS), %6</source>
        <translation type="unfinished">%1: %2 frames verified (%3 x %4, %5 FPS), %6</translation>
    </message>
    <message>
        <source>The Corvane "%1" of the group "%2" uses Net %3, SubNet %4, Universe %5. A recording holds Net 0-127, SubNet 0-15 and Universe 0-15 only; change its address in the patch.</source>
        <translation type="unfinished">The Corvane "%1" of the group "%2" uses Net %3, SubNet %4, Universe %5. A recording holds Net 0-127, SubNet 0-15 and Universe 0-15 only; change its address in the patch.</translation>
    </message>
</context>
<context>
    <name>PlaylistSelectionDialog</name>
    <message>
        <source>Select Playlist</source>
        <translation type="unfinished">Select Playlist</translation>
    </message>
    <message>
        <source>Open Playlist from File Explorer</source>
        <translation type="unfinished">Open Playlist from File Explorer</translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished">Select</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation type="unfinished">Playlist</translation>
    </message>
    <message>
        <source>Open Halvora Playlist</source>
        <translation type="unfinished">Open Halvora Playlist</translation>
    </message>
    <message>
        <source>Halvora Playlist files (*.hpn)</source>
        <translation type="unfinished">Halvora Playlist files (*.hpn)</translation>
    </message>
</context>
<context>
    <name>PlaylistWindow</name>
    <message>
        <source>Playlist</source>
        <translation type="unfinished">Playlist</translation>
    </message>
    <message>
        <source>background-color: rgb(40, 40, 40);</source>
        <translation type="unfinished">background-color: rgb(40, 40, 40);</translation>
    </message>
    <message>
        <source>QGroupBox { background: transparent; border: 2px solid rgba(150, 150, 150, 150); border-radius: 5px; margin-top: 6px; color: rgb(245, 130, 32); font-weight: bold; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }</source>
        <translation type="unfinished">QGroupBox { background: transparent; border: 2px solid rgba(150, 150, 150, 150); border-radius: 5px; margin-top: 6px; color: rgb(245, 130, 32); font-weight: bold; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished">Preview</translation>
    </message>
    <message>
        <source>color: white; background: transparent;</source>
        <translation type="unfinished">color: white; background: transparent;</translation>
    </message>
    <message>
        <source>Displayed Group</source>
        <translation type="unfinished">Displayed Group</translation>
    </message>
    <message>
        <source>QComboBox { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgba(150, 150, 150, 150); border-radius: 3px; }
QComboBox QAbstractItemView { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); }</source>
        <translation type="unfinished">QComboBox { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgba(150, 150, 150, 150); border-radius: 3px; }
QComboBox QAbstractItemView { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); }</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation type="unfinished">All Groups</translation>
    </message>
    <message>
        <source>color: rgb(240, 130, 32); background: transparent;</source>
        <translation type="unfinished">color: rgb(240, 130, 32); background: transparent;</translation>
    </message>
    <message>
        <source>Animation Name</source>
        <translation type="unfinished">Animation Name</translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished">Name</translation>
    </message>
    <message>
        <source>Target Group</source>
        <translation type="unfinished">Target Group</translation>
    </message>
    <message>
        <source>Audio Connection</source>
        <translation type="unfinished">Audio Connection</translation>
    </message>
    <message>
        <source>color: rgb(225, 135, 60); background: transparent;</source>
        <translation type="unfinished">color: rgb(225, 135, 60); background: transparent;</translation>
    </message>
    <message>
        <source>0000.00/0000.00</source>
        <translation type="unfinished">0000.00/0000.00</translation>
    </message>
    <message>
        <source>QPushButton { background-color: rgb(45, 45, 45); color: white; border: 1px solid rgba(150, 150, 150, 120); border-radius: 3px; }
QPushButton:hover { background-color: rgba(240, 130, 32, 100); }
QPushButton:pressed { background-color: rgba(240, 130, 32, 200); }</source>
        <translation type="unfinished">QPushButton { background-color: rgb(45, 45, 45); color: white; border: 1px solid rgba(150, 150, 150, 120); border-radius: 3px; }
QPushButton:hover { background-color: rgba(240, 130, 32, 100); }
QPushButton:pressed { background-color: rgba(240, 130, 32, 200); }</translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished">L</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal { border: 1px solid #555; height: 4px; background: #222; }
QSlider::handle:horizontal { background: #e3803a; border: 1px solid #555; width: 12px; margin: -5px 0; border-radius: 2px; }</source>
        <translation type="unfinished">QSlider::groove:horizontal { border: 1px solid #555; height: 4px; background: #222; }
QSlider::handle:horizontal { background: #e3803a; border: 1px solid #555; width: 12px; margin: -5px 0; border-radius: 2px; }</translation>
    </message>
    <message>
        <source>QTabWidget::pane { border: 2px solid rgba(150, 150, 150, 150); border-radius: 3px; }
QTabBar::tab { background-color: rgb(45, 45, 45); color: white; padding: 4px 10px; }
QTabBar::tab:selected { background-color: rgba(240, 130, 32, 200); }</source>
        <translation type="unfinished">QTabWidget::pane { border: 2px solid rgba(150, 150, 150, 150); border-radius: 3px; }
QTabBar::tab { background-color: rgb(45, 45, 45); color: white; padding: 4px 10px; }
QTabBar::tab:selected { background-color: rgba(240, 130, 32, 200); }</translation>
    </message>
    <message>
        <source>Enhancement</source>
        <translation type="unfinished">Enhancement</translation>
    </message>
    <message>
        <source>White Conf.</source>
        <translation type="unfinished">White Conf.</translation>
    </message>
    <message>
        <source>Playlist List</source>
        <translation type="unfinished">Playlist List</translation>
    </message>
    <message>
        <source>Animation List</source>
        <translation type="unfinished">Animation List</translation>
    </message>
    <message>
        <source>White Ch. Conf.</source>
        <translation type="unfinished">White Ch. Conf.</translation>
    </message>
    <message>
        <source>Frame Edit</source>
        <translation type="unfinished">Frame Edit</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation type="unfinished">Effect</translation>
    </message>
    <message>
        <source>Playlist Preview</source>
        <translation type="unfinished">Playlist Preview</translation>
    </message>
    <message>
        <source>A screen recording is already in progress.</source>
        <translation type="unfinished">A screen recording is already in progress.</translation>
    </message>
    <message>
        <source>Screen recording failed.
%1</source>
        <translation type="unfinished">Screen recording failed.
%1</translation>
    </message>
    <message>
        <source>The recorded file could not be found:
%1</source>
        <translation type="unfinished">The recorded file could not be found:
%1</translation>
    </message>
    <message>
        <source>The output is busy and did not pause in time; '%1' was not added. Please try again.</source>
        <translation type="unfinished">The output is busy and did not pause in time; '%1' was not added. Please try again.</translation>
    </message>
    <message>
        <source>'%1' was added to the source list but could not be placed on the timeline; you can add it by dragging.</source>
        <translation type="unfinished">'%1' was added to the source list but could not be placed on the timeline; you can add it by dragging.</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation type="unfinished">Intro</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation type="unfinished">Outro</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation type="unfinished">Transition</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation type="unfinished">Load Error</translation>
    </message>
    <message>
        <source>The file could not be opened for reading:
%1</source>
        <translation type="unfinished">The file could not be opened for reading:
%1</translation>
    </message>
    <message>
        <source>JSON Error</source>
        <translation type="unfinished">JSON Error</translation>
    </message>
    <message>
        <source>The file is corrupted or invalid:
%1</source>
        <translation type="unfinished">The file is corrupted or invalid:
%1</translation>
    </message>
    <message>
        <source>The playlist's sources could not be added while the output was busy. Please try again.</source>
        <translation type="unfinished">The playlist's sources could not be added while the output was busy. Please try again.</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation type="unfinished">Save Error</translation>
    </message>
    <message>
        <source>The playlist could not be saved:
%1</source>
        <translation type="unfinished">The playlist could not be saved:
%1</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation type="unfinished">Save Playlist</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation type="unfinished">Playlist Name:</translation>
    </message>
    <message>
        <source>"%1" cannot be used as a playlist name. Please type a name without folders or special characters.</source>
        <translation type="unfinished">"%1" cannot be used as a playlist name. Please type a name without folders or special characters.</translation>
    </message>
    <message>
        <source>A playlist named "%1" already exists. Replace it?</source>
        <translation type="unfinished">A playlist named "%1" already exists. Replace it?</translation>
    </message>
    <message>
        <source>Save Playlist As</source>
        <translation type="unfinished">Save Playlist As</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation type="unfinished">New Project</translation>
    </message>
    <message>
        <source>A new project is being created.</source>
        <translation type="unfinished">A new project is being created.</translation>
    </message>
    <message>
        <source>A playlist timeline is open and it will be reset.

Do you want to save the playlist first?</source>
        <translation type="unfinished">A playlist timeline is open and it will be reset.

Do you want to save the playlist first?</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished">File</translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished">New</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished">Open...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished">Save As...</translation>
    </message>
    <message>
        <source>Close Playlist Editor</source>
        <translation type="unfinished">Close Playlist Editor</translation>
    </message>
    <message>
        <source>Scheduling</source>
        <translation type="unfinished">Scheduling</translation>
    </message>
    <message>
        <source>Open Scheduling Screen</source>
        <translation type="unfinished">Open Scheduling Screen</translation>
    </message>
    <message>
        <source>Render</source>
        <translation type="unfinished">Render</translation>
    </message>
    <message>
        <source>Render as HPX (Art-Net Record)...</source>
        <translation type="unfinished">Render as HPX (Art-Net Record)...</translation>
    </message>
    <message>
        <source>Render as MP4 (Video)...</source>
        <translation type="unfinished">Render as MP4 (Video)...</translation>
    </message>
    <message>
        <source>A render is already running.</source>
        <translation type="unfinished">A render is already running.</translation>
    </message>
    <message>
        <source>The timeline is empty. Add at least one animation before rendering.</source>
        <translation type="unfinished">The timeline is empty. Add at least one animation before rendering.</translation>
    </message>
    <message>
        <source>The file name contains characters that are not allowed: %1</source>
        <translation type="unfinished">The file name contains characters that are not allowed: %1</translation>
    </message>
    <message>
        <source>The playlist preview is not ready.</source>
        <translation type="unfinished">The playlist preview is not ready.</translation>
    </message>
    <message>
        <source>The patch has no groups to render.</source>
        <translation type="unfinished">The patch has no groups to render.</translation>
    </message>
    <message>
        <source>The selected group for the video could not be found.</source>
        <translation type="unfinished">The selected group for the video could not be found.</translation>
    </message>
    <message>
        <source>Set Target Group</source>
        <translation type="unfinished">Set Target Group</translation>
    </message>
    <message>
        <source>Select Target Group:</source>
        <translation type="unfinished">Select Target Group:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>The output is busy and did not pause in time; the source was not added. Please try again.</source>
        <translation type="unfinished">The output is busy and did not pause in time; the source was not added. Please try again.</translation>
    </message>
    <message>
        <source>Add Source</source>
        <translation type="unfinished">Add Source</translation>
    </message>
    <message>
        <source>Supported Files (*.hanim *.png *.jpg *.jpeg *.bmp *.mp4 *.avi *.mov *.mkv *.mp3 *.wav);;Animation Files (*.hanim);;Image Files (*.png *.jpg *.jpeg *.bmp);;Video Files (*.mp4 *.avi *.mov *.mkv);;Audio Files (*.mp3 *.wav)</source>
        <translation type="unfinished">Supported Files (*.hanim *.png *.jpg *.jpeg *.bmp *.mp4 *.avi *.mov *.mkv *.mp3 *.wav);;Animation Files (*.hanim);;Image Files (*.png *.jpg *.jpeg *.bmp);;Video Files (*.mp4 *.avi *.mov *.mkv);;Audio Files (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>The animation file could not be opened: %1</source>
        <translation type="unfinished">The animation file could not be opened: %1</translation>
    </message>
    <message>
        <source>Invalid animation file (missing preset id): %1</source>
        <translation type="unfinished">Invalid animation file (missing preset id): %1</translation>
    </message>
    <message>
        <source>The animation file could not be loaded: %1</source>
        <translation type="unfinished">The animation file could not be loaded: %1</translation>
    </message>
    <message>
        <source>The audio file could not be read or is corrupted.</source>
        <translation type="unfinished">The audio file could not be read or is corrupted.</translation>
    </message>
    <message>
        <source>Unsupported file format: .%1</source>
        <translation type="unfinished">Unsupported file format: .%1</translation>
    </message>
    <message>
        <source>'%1' is already in the list.</source>
        <translation type="unfinished">'%1' is already in the list.</translation>
    </message>
    <message>
        <source>Kaynak '%1' başarıyla eklendi.</source>
        <translation type="unfinished">Kaynak '%1' başarıyla eklendi.</translation>
    </message>
    <message>
        <source>Screen Recorder</source>
        <translation type="unfinished">Screen Recorder</translation>
    </message>
</context>
<context>
    <name>ProjetItemWindow</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished">MainWindow</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation type="unfinished">Project Name</translation>
    </message>
</context>
<context>
    <name>RecentProjectItemWidget</name>
    <message>
        <source>Open Project</source>
        <translation type="unfinished">Open Project</translation>
    </message>
    <message>
        <source>Remove Project from List</source>
        <translation type="unfinished">Remove Project from List</translation>
    </message>
    <message>
        <source>Double-click to open</source>
        <translation type="unfinished">Double-click to open</translation>
    </message>
</context>
<context>
    <name>RecentProjectsList</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished">Confirm</translation>
    </message>
    <message>
        <source>Remove this project from the recent list? The project file itself will not be deleted.</source>
        <translation type="unfinished">Remove this project from the recent list? The project file itself will not be deleted.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished">Error</translation>
    </message>
    <message>
        <source>The project was not found at the given location. The entry is being removed from the list.</source>
        <translation type="unfinished">The project was not found at the given location. The entry is being removed from the list.</translation>
    </message>
</context>
<context>
    <name>ReleaseNoteWindow</name>
    <message>
        <source>Release Notes: v%1</source>
        <translation type="unfinished">Release Notes: v%1</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation type="unfinished">Release Notes</translation>
    </message>
    <message>
        <source>background-color: rgb(0, 51, 74);</source>
        <translation type="unfinished">background-color: rgb(0, 51, 74);</translation>
    </message>
    <message>
        <source>background-color: rgba(0, 0, 0, 0);
color: rgb(229, 115, 42);</source>
        <translation type="unfinished">background-color: rgba(0, 0, 0, 0);
color: rgb(229, 115, 42);</translation>
    </message>
    <message>
        <source>Release notes are not available on this computer yet.

They are downloaded automatically after an update.</source>
        <translation type="unfinished">Release notes are not available on this computer yet.

They are downloaded automatically after an update.</translation>
    </message>
</context>
<context>
    <name>SceneProfileWindow</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished">MainWindow</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation type="unfinished">Color Space</translation>
    </message>
    <message>
        <source>CMY</source>
        <translation type="unfinished">CMY</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation type="unfinished">HSL</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation type="unfinished">HSV</translation>
    </message>
    <message>
        <source>LAB</source>
        <translation type="unfinished">LAB</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation type="unfinished">RGB</translation>
    </message>
    <message>
        <source>YCbCr</source>
        <translation type="unfinished">YCbCr</translation>
    </message>
    <message>
        <source>YUV</source>
        <translation type="unfinished">YUV</translation>
    </message>
    <message>
        <source>XYZ</source>
        <translation type="unfinished">XYZ</translation>
    </message>
    <message>
        <source>Saved Colors</source>
        <translation type="unfinished">Saved Colors</translation>
    </message>
    <message>
        <source>Target Color</source>
        <translation type="unfinished">Target Color</translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished">-</translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished">+</translation>
    </message>
    <message>
        <source>Clr 
All</source>
        <translation type="unfinished">Clr 
All</translation>
    </message>
    <message>
        <source>R:</source>
        <translation type="unfinished">R:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation type="unfinished">G:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation type="unfinished">B:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished">Confirm</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all colors?</source>
        <translation type="unfinished">Are you sure you want to delete all colors?</translation>
    </message>
</context>
<context>
    <name>SchedulingInfoWindow</name>
    <message>
        <source>Double-click to rename</source>
        <translation type="unfinished">Double-click to rename</translation>
    </message>
    <message>
        <source>Recalculated from the schedule's date, mode (manual / sunrise / sunset), offset and location.</source>
        <translation type="unfinished">Recalculated from the schedule's date, mode (manual / sunrise / sunset), offset and location.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation type="unfinished">Always</translation>
    </message>
    <message>
        <source>Play Forever is enabled.</source>
        <translation type="unfinished">Play Forever is enabled.</translation>
    </message>
</context>
<context>
    <name>SchedulingSettingsWindow</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished">MainWindow</translation>
    </message>
    <message>
        <source>background-color: rgb(40, 40, 40);</source>
        <translation type="unfinished">background-color: rgb(40, 40, 40);</translation>
    </message>
    <message>
        <source>QGroupBox { background-color: transparent; border: 2px solid rgba(150, 150, 150, 150); border-radius: 3px; margin-top: 10px; padding: 5px; }
QGroupBox::title { subcontrol-origin: margin; color: rgb(245, 130, 32); font-weight: bold; padding: 2px 5px; }</source>
        <translation type="unfinished">QGroupBox { background-color: transparent; border: 2px solid rgba(150, 150, 150, 150); border-radius: 3px; margin-top: 10px; padding: 5px; }
QGroupBox::title { subcontrol-origin: margin; color: rgb(245, 130, 32); font-weight: bold; padding: 2px 5px; }</translation>
    </message>
    <message>
        <source>Scheduling Profile</source>
        <translation type="unfinished">Scheduling Profile</translation>
    </message>
    <message>
        <source>background-color: rgba(0, 0, 0, 0); color: rgb(255, 255, 255);</source>
        <translation type="unfinished">background-color: rgba(0, 0, 0, 0); color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Scheduling Name</source>
        <translation type="unfinished">Scheduling Name</translation>
    </message>
    <message>
        <source>background-color: rgba(0, 0, 0, 0); color: rgb(225, 135, 60);</source>
        <translation type="unfinished">background-color: rgba(0, 0, 0, 0); color: rgb(225, 135, 60);</translation>
    </message>
    <message>
        <source>NaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaaNaNaNaNaNaNa</source>
        <translation type="unfinished">NaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaaNaNaNaNaNaNa</translation>
    </message>
    <message>
        <source>Scheduling Priority</source>
        <translation type="unfinished">Scheduling Priority</translation>
    </message>
    <message>
        <source>NaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNa</source>
        <translation type="unfinished">NaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNa</translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished">Country</translation>
    </message>
    <message>
        <source>QComboBox { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 3px; }
QComboBox QAbstractItemView { background-color: black; color: white; border: 1px solid rgb(240, 130, 32); border-radius: 5px; selection-background-color: rgb(240, 130, 32); selection-color: rgb(0, 30, 39); }
QComboBox::drop-down { background-color: rgb(0, 50, 59); border: none; width: 16px; border-radius: 3px; }
QComboBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; height: 10px; }</source>
        <translation type="unfinished">QComboBox { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 3px; }
QComboBox QAbstractItemView { background-color: black; color: white; border: 1px solid rgb(240, 130, 32); border-radius: 5px; selection-background-color: rgb(240, 130, 32); selection-color: rgb(0, 30, 39); }
QComboBox::drop-down { background-color: rgb(0, 50, 59); border: none; width: 16px; border-radius: 3px; }
QComboBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; height: 10px; }</translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished">State</translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished">City</translation>
    </message>
    <message>
        <source>QCheckBox { background-color: transparent; color: white; spacing: 5px; }
QCheckBox::indicator { width: 30px; height: 15px; border: 1px solid rgba(240, 130, 32, 255); border-radius: 3px; }
QCheckBox::indicator:checked { background-color: rgb(0, 255, 0); border: 3px solid rgb(245, 130, 32); }
QCheckBox::indicator:unchecked { background-color: rgb(0, 26, 30); }</source>
        <translation type="unfinished">QCheckBox { background-color: transparent; color: white; spacing: 5px; }
QCheckBox::indicator { width: 30px; height: 15px; border: 1px solid rgba(240, 130, 32, 255); border-radius: 3px; }
QCheckBox::indicator:checked { background-color: rgb(0, 255, 0); border: 3px solid rgb(245, 130, 32); }
QCheckBox::indicator:unchecked { background-color: rgb(0, 26, 30); }</translation>
    </message>
    <message>
        <source>Play Forever</source>
        <translation type="unfinished">Play Forever</translation>
    </message>
    <message>
        <source>QCheckBox { background-color: transparent; color: white; spacing: 5px; }
QCheckBox::indicator { width: 30px; height: 15px; border: 1px solid rgba(240, 130, 32, 255); border-radius: 3px; }
QCheckBox::indicator:checked { background-color: rgb(255, 0, 0); border: 3px solid rgb(245, 130, 32); }
QCheckBox::indicator:unchecked { background-color: rgb(0, 26, 30); }</source>
        <translation type="unfinished">QCheckBox { background-color: transparent; color: white; spacing: 5px; }
QCheckBox::indicator { width: 30px; height: 15px; border: 1px solid rgba(240, 130, 32, 255); border-radius: 3px; }
QCheckBox::indicator:checked { background-color: rgb(255, 0, 0); border: 3px solid rgb(245, 130, 32); }
QCheckBox::indicator:unchecked { background-color: rgb(0, 26, 30); }</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished">File</translation>
    </message>
    <message>
        <source>QPushButton { background-color: rgb(45, 45, 45); color: rgb(255, 255, 255); border: 2px solid rgba(150, 150, 150, 120); border-radius: 5px; padding: 0px; }
QPushButton:hover { background-color: rgba(240, 130, 32, 100); }
QPushButton:pressed { background-color: rgba(240, 130, 32, 200); }</source>
        <translation type="unfinished">QPushButton { background-color: rgb(45, 45, 45); color: rgb(255, 255, 255); border: 2px solid rgba(150, 150, 150, 120); border-radius: 5px; padding: 0px; }
QPushButton:hover { background-color: rgba(240, 130, 32, 100); }
QPushButton:pressed { background-color: rgba(240, 130, 32, 200); }</translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished">Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished">Save as</translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished">New</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation type="unfinished">Select Color</translation>
    </message>
    <message>
        <source>Scheduling Settings</source>
        <translation type="unfinished">Scheduling Settings</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation type="unfinished">Start Date</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation type="unfinished">End Date</translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished">Year</translation>
    </message>
    <message>
        <source>QSpinBox { min-width: 67px; max-width: 67px; background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 2px; }
QSpinBox QLineEdit { border: none; background: transparent; }
QSpinBox::up-button, QSpinBox::down-button { background-color: black; border: none; width: 16px; border-radius: 2px; }
QSpinBox::up-button:hover, QSpinBox::down-button:hover { background-color: rgb(255, 150, 50); }
QSpinBox::up-button:pressed, QSpinBox::down-button:pressed { background-color: rgb(225, 110, 10); }
QSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); width: 10px; height: 10px; }
QSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; height: 10px; }</source>
        <translation type="unfinished">QSpinBox { min-width: 67px; max-width: 67px; background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 2px; }
QSpinBox QLineEdit { border: none; background: transparent; }
QSpinBox::up-button, QSpinBox::down-button { background-color: black; border: none; width: 16px; border-radius: 2px; }
QSpinBox::up-button:hover, QSpinBox::down-button:hover { background-color: rgb(255, 150, 50); }
QSpinBox::up-button:pressed, QSpinBox::down-button:pressed { background-color: rgb(225, 110, 10); }
QSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); width: 10px; height: 10px; }
QSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; height: 10px; }</translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished">Month</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished">Hour</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished">Minute</translation>
    </message>
    <message>
        <source>January</source>
        <translation type="unfinished">January</translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished">February</translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished">March</translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished">April</translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished">May</translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished">June</translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished">July</translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished">August</translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished">September</translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished">October</translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished">November</translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished">December</translation>
    </message>
    <message>
        <source>QSpinBox { min-width: 47px; max-width: 47px; background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 2px; }
QSpinBox QLineEdit { border: none; background: transparent; }
QSpinBox::up-button, QSpinBox::down-button { background-color: black; border: none; width: 16px; border-radius: 2px; }
QSpinBox::up-button:hover, QSpinBox::down-button:hover { background-color: rgb(255, 150, 50); }
QSpinBox::up-button:pressed, QSpinBox::down-button:pressed { background-color: rgb(225, 110, 10); }
QSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); width: 10px; height: 10px; }
QSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; height: 10px; }</source>
        <translation type="unfinished">QSpinBox { min-width: 47px; max-width: 47px; background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 2px; }
QSpinBox QLineEdit { border: none; background: transparent; }
QSpinBox::up-button, QSpinBox::down-button { background-color: black; border: none; width: 16px; border-radius: 2px; }
QSpinBox::up-button:hover, QSpinBox::down-button:hover { background-color: rgb(255, 150, 50); }
QSpinBox::up-button:pressed, QSpinBox::down-button:pressed { background-color: rgb(225, 110, 10); }
QSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); width: 10px; height: 10px; }
QSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; height: 10px; }</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished">Mode</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation type="unfinished">Sunset</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation type="unfinished">Sunrise</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished">Manual</translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished">Day</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished">Offset</translation>
    </message>
    <message>
        <source>QSpinBox { min-width: 62px; max-width: 62px; background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 2px; }
QSpinBox QLineEdit { border: none; background: transparent; }
QSpinBox::up-button, QSpinBox::down-button { background-color: black; border: none; width: 16px; border-radius: 2px; }
QSpinBox::up-button:hover, QSpinBox::down-button:hover { background-color: rgb(255, 150, 50); }
QSpinBox::up-button:pressed, QSpinBox::down-button:pressed { background-color: rgb(225, 110, 10); }
QSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); width: 10px; height: 10px; }
QSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; height: 10px; }</source>
        <translation type="unfinished">QSpinBox { min-width: 62px; max-width: 62px; background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 2px; }
QSpinBox QLineEdit { border: none; background: transparent; }
QSpinBox::up-button, QSpinBox::down-button { background-color: black; border: none; width: 16px; border-radius: 2px; }
QSpinBox::up-button:hover, QSpinBox::down-button:hover { background-color: rgb(255, 150, 50); }
QSpinBox::up-button:pressed, QSpinBox::down-button:pressed { background-color: rgb(225, 110, 10); }
QSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); width: 10px; height: 10px; }
QSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; height: 10px; }</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished">Start Time</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished">End Time</translation>
    </message>
    <message>
        <source>background-color: rgba(60, 60, 60, 150);</source>
        <translation type="unfinished">background-color: rgba(60, 60, 60, 150);</translation>
    </message>
    <message>
        <source>QCheckBox { background-color: transparent; color: white; spacing: 5px; }
QCheckBox::indicator { width: 15px; height: 15px; border: 1px solid rgba(240, 130, 32, 255); border-radius: 3px; }
QCheckBox::indicator:checked { background-color: rgb(245, 130, 32); border: 3px solid rgb(245, 130, 32); }
QCheckBox::indicator:unchecked { background-color: rgb(0, 26, 30); }</source>
        <translation type="unfinished">QCheckBox { background-color: transparent; color: white; spacing: 5px; }
QCheckBox::indicator { width: 15px; height: 15px; border: 1px solid rgba(240, 130, 32, 255); border-radius: 3px; }
QCheckBox::indicator:checked { background-color: rgb(245, 130, 32); border: 3px solid rgb(245, 130, 32); }
QCheckBox::indicator:unchecked { background-color: rgb(0, 26, 30); }</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished">Thursday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished">Tuesday</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished">Monday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished">Wednesday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished">Saturday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished">Friday</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished">Sunday</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation type="unfinished">Weekdays</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation type="unfinished">Everyday</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation type="unfinished">Weekend</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation type="unfinished">Save and Close</translation>
    </message>
</context>
<context>
    <name>SchedulingWindow</name>
    <message>
        <source>Scheduling</source>
        <translation type="unfinished">Scheduling</translation>
    </message>
    <message>
        <source>background-color: rgb(40, 40, 40);</source>
        <translation type="unfinished">background-color: rgb(40, 40, 40);</translation>
    </message>
    <message>
        <source>background-color: rgba(0, 0, 0, 0); color: rgb(255, 255, 255);</source>
        <translation type="unfinished">background-color: rgba(0, 0, 0, 0); color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Scheduling Name:</source>
        <translation type="unfinished">Scheduling Name:</translation>
    </message>
    <message>
        <source>QCheckBox { background-color: rgba(0, 0, 0, 0); color: rgb(255, 255, 255); spacing: 5px; }
QCheckBox::indicator { width: 15px; height: 15px; border: 1px solid rgba(240, 130, 32, 255); border-radius: 3px; }
QCheckBox::indicator:checked { background-color: rgb(245, 130, 32); border: 3px solid rgb(245, 130, 32); }
QCheckBox::indicator:unchecked { background-color: rgb(0, 26, 30); }</source>
        <translation type="unfinished">QCheckBox { background-color: rgba(0, 0, 0, 0); color: rgb(255, 255, 255); spacing: 5px; }
QCheckBox::indicator { width: 15px; height: 15px; border: 1px solid rgba(240, 130, 32, 255); border-radius: 3px; }
QCheckBox::indicator:checked { background-color: rgb(245, 130, 32); border: 3px solid rgb(245, 130, 32); }
QCheckBox::indicator:unchecked { background-color: rgb(0, 26, 30); }</translation>
    </message>
    <message>
        <source>Play From Scheduling</source>
        <translation type="unfinished">Play From Scheduling</translation>
    </message>
    <message>
        <source>Scheduling Priority:</source>
        <translation type="unfinished">Scheduling Priority:</translation>
    </message>
    <message>
        <source>QScrollArea { border: 2px solid gray; border-radius: 4px; }
QScrollBar { background: rgb(30, 30, 30); border: 1px solid rgba(150, 150, 150, 150); border-radius: 4px; }
QScrollBar:horizontal { background: transparent; height: 16px; margin: 0px; border: 2px solid gray; border-radius: 3px; }
QScrollBar::handle:horizontal { background: rgba(240, 130, 42, 255); min-width: 20px; border-radius: 3px; }
QScrollBar::handle:horizontal:pressed { background: rgba(240, 130, 42, 200); }
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { background: transparent; width: 16px; border-radius: 2px; }</source>
        <translation type="unfinished">QScrollArea { border: 2px solid gray; border-radius: 4px; }
QScrollBar { background: rgb(30, 30, 30); border: 1px solid rgba(150, 150, 150, 150); border-radius: 4px; }
QScrollBar:horizontal { background: transparent; height: 16px; margin: 0px; border: 2px solid gray; border-radius: 3px; }
QScrollBar::handle:horizontal { background: rgba(240, 130, 42, 255); min-width: 20px; border-radius: 3px; }
QScrollBar::handle:horizontal:pressed { background: rgba(240, 130, 42, 200); }
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { background: transparent; width: 16px; border-radius: 2px; }</translation>
    </message>
    <message>
        <source>QPushButton { background-color: rgb(45, 45, 45); color: rgb(255, 255, 255); border: 2px solid rgba(150, 150, 150, 120); border-radius: 5px; width: 40px; height: 40px; padding: 0px; }
QPushButton:hover { background-color: rgba(240, 130, 32, 100); }
QPushButton:pressed { background-color: rgba(240, 130, 32, 200); }</source>
        <translation type="unfinished">QPushButton { background-color: rgb(45, 45, 45); color: rgb(255, 255, 255); border: 2px solid rgba(150, 150, 150, 120); border-radius: 5px; width: 40px; height: 40px; padding: 0px; }
QPushButton:hover { background-color: rgba(240, 130, 32, 100); }
QPushButton:pressed { background-color: rgba(240, 130, 32, 200); }</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation type="unfinished">Playlist</translation>
    </message>
    <message>
        <source>QLineEdit { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 2px; }</source>
        <translation type="unfinished">QLineEdit { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 2px; }</translation>
    </message>
    <message>
        <source>New Scheduling 1</source>
        <translation type="unfinished">New Scheduling 1</translation>
    </message>
    <message>
        <source>QSpinBox { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 2px; }
QSpinBox QLineEdit { border: none; background: transparent; }
QSpinBox::up-button, QSpinBox::down-button { background-color: black; border: none; width: 16px; border-radius: 2px; }
QSpinBox::up-button:hover, QSpinBox::down-button:hover { background-color: rgb(255, 150, 50); }
QSpinBox::up-button:pressed, QSpinBox::down-button:pressed { background-color: rgb(225, 110, 10); }
QSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); width: 10px; height: 10px; }
QSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; height: 10px; }</source>
        <translation type="unfinished">QSpinBox { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 2px; }
QSpinBox QLineEdit { border: none; background: transparent; }
QSpinBox::up-button, QSpinBox::down-button { background-color: black; border: none; width: 16px; border-radius: 2px; }
QSpinBox::up-button:hover, QSpinBox::down-button:hover { background-color: rgb(255, 150, 50); }
QSpinBox::up-button:pressed, QSpinBox::down-button:pressed { background-color: rgb(225, 110, 10); }
QSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); width: 10px; height: 10px; }
QSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; height: 10px; }</translation>
    </message>
    <message>
        <source>Set Priority</source>
        <translation type="unfinished">Set Priority</translation>
    </message>
    <message>
        <source>QPushButton { background-color: rgb(45, 45, 45); color: rgb(255, 255, 255); border: 2px solid rgba(240, 130, 32, 255); border-radius: 5px; width: 40px; height: 40px; padding: 0px; }
QPushButton:hover { background-color: rgba(240, 130, 32, 100); }
QPushButton:pressed { background-color: rgba(240, 130, 32, 200); }</source>
        <translation type="unfinished">QPushButton { background-color: rgb(45, 45, 45); color: rgb(255, 255, 255); border: 2px solid rgba(240, 130, 32, 255); border-radius: 5px; width: 40px; height: 40px; padding: 0px; }
QPushButton:hover { background-color: rgba(240, 130, 32, 100); }
QPushButton:pressed { background-color: rgba(240, 130, 32, 200); }</translation>
    </message>
    <message>
        <source>Playlist Preview</source>
        <translation type="unfinished">Playlist Preview</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished">Delete</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation type="unfinished">Confirm Delete</translation>
    </message>
    <message>
        <source>Are you sure you want to delete scheduling '%1' (Sched %2)?</source>
        <translation type="unfinished">Are you sure you want to delete scheduling '%1' (Sched %2)?</translation>
    </message>
    <message>
        <source>Its playlist and time settings will be lost. The following schedulings will move up by one. This action cannot be undone.</source>
        <translation type="unfinished">Its playlist and time settings will be lost. The following schedulings will move up by one. This action cannot be undone.</translation>
    </message>
</context>
<context>
    <name>ScreenCaptureRecorder</name>
    <message>
        <source>The screen image could not be captured.</source>
        <translation type="unfinished">The screen image could not be captured.</translation>
    </message>
    <message>
        <source>The desktop cannot be captured on Wayland; start the program in an X11 session (QT_QPA_PLATFORM=xcb).</source>
        <translation type="unfinished">The desktop cannot be captured on Wayland; start the program in an X11 session (QT_QPA_PLATFORM=xcb).</translation>
    </message>
</context>
<context>
    <name>SimulationExportDialog</name>
    <message>
        <source>Record Simulation</source>
        <translation type="unfinished">Record Simulation</translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished">Location</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished">Resolution</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished">Width:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished">Height:</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation type="unfinished">Keep Aspect Ratio</translation>
    </message>
    <message>
        <source>Duration for each animation (hh:mm:ss)</source>
        <translation type="unfinished">Duration for each animation (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Animate night cycle (17:00 -&gt; 04:00) during recording</source>
        <translation type="unfinished">Animate night cycle (17:00 -&gt; 04:00) during recording</translation>
    </message>
    <message>
        <source>Total Recorded: %1</source>
        <translation type="unfinished">Total Recorded: %1</translation>
    </message>
    <message>
        <source>Cancel / Abort</source>
        <translation type="unfinished">Cancel / Abort</translation>
    </message>
    <message>
        <source>Record Animation</source>
        <translation type="unfinished">Record Animation</translation>
    </message>
    <message>
        <source>Save and Finish</source>
        <translation type="unfinished">Save and Finish</translation>
    </message>
    <message>
        <source>Save Video</source>
        <translation type="unfinished">Save Video</translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation type="unfinished">MP4 Video (*.mp4)</translation>
    </message>
    <message>
        <source>Abort Recording</source>
        <translation type="unfinished">Abort Recording</translation>
    </message>
    <message>
        <source>Recording is currently in progress. Abort this clip?</source>
        <translation type="unfinished">Recording is currently in progress. Abort this clip?</translation>
    </message>
    <message>
        <source>Cancel Session</source>
        <translation type="unfinished">Cancel Session</translation>
    </message>
    <message>
        <source>Cancel the entire recording session? All recorded clips will be lost.</source>
        <translation type="unfinished">Cancel the entire recording session? All recorded clips will be lost.</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation type="unfinished">Recording...</translation>
    </message>
    <message>
        <source>Record Clip</source>
        <translation type="unfinished">Record Clip</translation>
    </message>
</context>
<context>
    <name>SimulationExportSession</name>
    <message>
        <source>Error</source>
        <translation type="unfinished">Error</translation>
    </message>
    <message>
        <source>ffmpeg.exe not found!</source>
        <translation type="unfinished">ffmpeg.exe not found!</translation>
    </message>
    <message>
        <source>Failed to start ffmpeg encoder.</source>
        <translation type="unfinished">Failed to start ffmpeg encoder.</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation type="unfinished">Background music</translation>
    </message>
    <message>
        <source>The selected MP3 file was not found. Select another file or clear the selection.</source>
        <translation type="unfinished">The selected MP3 file was not found. Select another file or clear the selection.</translation>
    </message>
    <message>
        <source>Failed to start recording engine.</source>
        <translation type="unfinished">Failed to start recording engine.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation type="unfinished">Export failed</translation>
    </message>
    <message>
        <source>The video could not be encoded. Check the selected MP3 file and try again.</source>
        <translation type="unfinished">The video could not be encoded. Check the selected MP3 file and try again.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished">Success</translation>
    </message>
    <message>
        <source>Recording saved successfully!
%1</source>
        <translation type="unfinished">Recording saved successfully!
%1</translation>
    </message>
    <message>
        <source>Failed to save video to destination.</source>
        <translation type="unfinished">Failed to save video to destination.</translation>
    </message>
    <message>
        <source>Temporary recording file not found.</source>
        <translation type="unfinished">Temporary recording file not found.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished">Info</translation>
    </message>
    <message>
        <source>Clip recording aborted. Previous clips are saved.</source>
        <translation type="unfinished">Clip recording aborted. Previous clips are saved.</translation>
    </message>
</context>
<context>
    <name>SimulationWindow</name>
    <message>
        <source>Export</source>
        <translation type="unfinished">Export</translation>
    </message>
    <message>
        <source>Record / Export</source>
        <translation type="unfinished">Record / Export</translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished">Version</translation>
    </message>
    <message>
        <source>Realistic (New)</source>
        <translation type="unfinished">Realistic (New)</translation>
    </message>
    <message>
        <source>Classic (Legacy)</source>
        <translation type="unfinished">Classic (Legacy)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished">Help</translation>
    </message>
    <message>
        <source>Simulation Guide</source>
        <translation type="unfinished">Simulation Guide</translation>
    </message>
    <message>
        <source>CLUSTER BEING EDITED</source>
        <translation type="unfinished">CLUSTER BEING EDITED</translation>
    </message>
    <message>
        <source>All Clusters  (edit together)</source>
        <translation type="unfinished">All Clusters  (edit together)</translation>
    </message>
    <message>
        <source>Copy this fixture to all clusters</source>
        <translation type="unfinished">Copy this fixture to all clusters</translation>
    </message>
    <message>
        <source>LED FIXTURE</source>
        <translation type="unfinished">LED FIXTURE</translation>
    </message>
    <message>
        <source>Library…</source>
        <translation type="unfinished">Library…</translation>
    </message>
    <message>
        <source>Pick the fixture or pixel IC used on site</source>
        <translation type="unfinished">Pick the fixture or pixel IC used on site</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished">Reset</translation>
    </message>
    <message>
        <source>Restore the selected fixture's parameters</source>
        <translation type="unfinished">Restore the selected fixture's parameters</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation type="unfinished">Save as…</translation>
    </message>
    <message>
        <source>Save the current parameters as a custom fixture</source>
        <translation type="unfinished">Save the current parameters as a custom fixture</translation>
    </message>
    <message>
        <source>Fixture settings below apply only to "%1"  ·  %2</source>
        <translation type="unfinished">Fixture settings below apply only to "%1"  ·  %2</translation>
    </message>
    <message>
        <source>Fixture settings below apply to all %1 clusters.</source>
        <translation type="unfinished">Fixture settings below apply to all %1 clusters.</translation>
    </message>
    <message>
        <source>  (modified)</source>
        <translation type="unfinished">  (modified)</translation>
    </message>
    <message>
        <source>PWM %1 Hz</source>
        <translation type="unfinished">PWM %1 Hz</translation>
    </message>
    <message>
        <source>Patch %1 channel drives this emitter</source>
        <translation type="unfinished">Patch %1 channel drives this emitter</translation>
    </message>
    <message>
        <source>Wall illuminance at full white, along the beam: 1 m ≈ %1 lx · 3 m ≈ %2 lx · 6 m ≈ %3 lx</source>
        <translation type="unfinished">Wall illuminance at full white, along the beam: 1 m ≈ %1 lx · 3 m ≈ %2 lx · 6 m ≈ %3 lx</translation>
    </message>
    <message>
        <source>Save Custom Fixture</source>
        <translation type="unfinished">Save Custom Fixture</translation>
    </message>
    <message>
        <source>Name of the fixture as used on site:</source>
        <translation type="unfinished">Name of the fixture as used on site:</translation>
    </message>
    <message>
        <source> (custom)</source>
        <translation type="unfinished"> (custom)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished">Custom</translation>
    </message>
    <message>
        <source>Based on %1</source>
        <translation type="unfinished">Based on %1</translation>
    </message>
    <message>
        <source>Could not save the fixture:
%1</source>
        <translation type="unfinished">Could not save the fixture:
%1</translation>
    </message>
    <message>
        <source>The simulation guide is missing from this build.</source>
        <translation type="unfinished">The simulation guide is missing from this build.</translation>
    </message>
    <message>
        <source>The guide could not be written to:
%1</source>
        <translation type="unfinished">The guide could not be written to:
%1</translation>
    </message>
    <message>
        <source>No PDF viewer could open the guide. It is saved here:
%1</source>
        <translation type="unfinished">No PDF viewer could open the guide. It is saved here:
%1</translation>
    </message>
</context>
<context>
    <name>SimulationWindowLegacy</name>
    <message>
        <source>Export</source>
        <translation type="unfinished">Export</translation>
    </message>
    <message>
        <source>Record / Export</source>
        <translation type="unfinished">Record / Export</translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished">Version</translation>
    </message>
    <message>
        <source>Realistic (New)</source>
        <translation type="unfinished">Realistic (New)</translation>
    </message>
    <message>
        <source>Classic (Legacy)</source>
        <translation type="unfinished">Classic (Legacy)</translation>
    </message>
</context>
<context>
    <name>SpeedWindow</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished">MainWindow</translation>
    </message>
    <message>
        <source>background-color: rgba(40, 40, 40, 255); </source>
        <translation type="unfinished">background-color: rgba(40, 40, 40, 255); </translation>
    </message>
    <message>
        <source>QSlider {
    background: transparent;
}

/* Dikey kanal (groove) ayarları */
QSlider::groove:vertical {
    width: 4px; 
    margin: 0px;
    border: none;
    /* Alttan üste doğru dikey gradyan */
    background: qlineargradient(
        x1:0.5, y1:1, x2:0.5, y2:0,
        stop:0 rgb(200, 0, 0), /* Alt taraf açık kırmızı */
        stop:1 rgb(80, 0, 0)     /* Üst taraf koyu kırmızı */
    );
}

/* DÜZELTME: Butonun üstündeki (geçilecek) alan */
QSlider::sub-page:vertical {
    background: transparent; /* Üst kısım artık saydam */
    border: none;
}

/* DÜZELTME: Butonun altındaki (geçilmiş) alan */
QSlider::add-page:vertical {
    background: rgb(240, 130, 32);  /* Alt kısım artık turuncu */
    border: none;
}

/* Tutucu (handle): 24×60 piksel */
QSlider::handle:vertical {
    width: 48px;
    height: 24px;
    /* Yeni genişliğe göre güncellenmiş margin değerleri */
    margin-left: -24px;
    margin-right: -24px;
    
    border: none;
    border-image: url(:/icons/arayuz-ses-butonu-ilo.png) 0 0 0 0 stretch stretch;
}

/* Tutucu hover durumunda turuncu çerçeve */
QSlider::handle:vertical:hover {
    border: 1px solid rgba(240, 130, 32, 190);
}</source>
        <translation type="unfinished">QSlider {
    background: transparent;
}

/* Dikey kanal (groove) ayarları */
QSlider::groove:vertical {
    width: 4px; 
    margin: 0px;
    border: none;
    /* Alttan üste doğru dikey gradyan */
    background: qlineargradient(
        x1:0.5, y1:1, x2:0.5, y2:0,
        stop:0 rgb(200, 0, 0), /* Alt taraf açık kırmızı */
        stop:1 rgb(80, 0, 0)     /* Üst taraf koyu kırmızı */
    );
}

/* DÜZELTME: Butonun üstündeki (geçilecek) alan */
QSlider::sub-page:vertical {
    background: transparent; /* Üst kısım artık saydam */
    border: none;
}

/* DÜZELTME: Butonun altındaki (geçilmiş) alan */
QSlider::add-page:vertical {
    background: rgb(240, 130, 32);  /* Alt kısım artık turuncu */
    border: none;
}

/* Tutucu (handle): 24×60 piksel */
QSlider::handle:vertical {
    width: 48px;
    height: 24px;
    /* Yeni genişliğe göre güncellenmiş margin değerleri */
    margin-left: -24px;
    margin-right: -24px;
    
    border: none;
    border-image: url(:/icons/arayuz-ses-butonu-ilo.png) 0 0 0 0 stretch stretch;
}

/* Tutucu hover durumunda turuncu çerçeve */
QSlider::handle:vertical:hover {
    border: 1px solid rgba(240, 130, 32, 190);
}</translation>
    </message>
    <message>
        <source>background-color: rgba(0, 0, 0, 0);
color: rgb(255, 255, 255);</source>
        <translation type="unfinished">background-color: rgba(0, 0, 0, 0);
color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation type="unfinished">1.0</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished">Speed</translation>
    </message>
    <message>
        <source>QCheckBox {
    background: transparent;
    color: rgb(255, 255, 255);
    spacing: 5px;
}

QCheckBox::indicator {
    width:30px;
    height:15px;
    border: 1px solid rgba(240, 130, 32, 255);
    border-radius: 3px;
    background: transparent;
}

QCheckBox::indicator:checked {
    background: rgb(0, 255, 0);
    border: 3px solid rgb(245, 130, 32);
}

QCheckBox::indicator:unchecked {
    background: rgb(0, 26, 30);
}
</source>
        <translation type="unfinished">QCheckBox {
    background: transparent;
    color: rgb(255, 255, 255);
    spacing: 5px;
}

QCheckBox::indicator {
    width:30px;
    height:15px;
    border: 1px solid rgba(240, 130, 32, 255);
    border-radius: 3px;
    background: transparent;
}

QCheckBox::indicator:checked {
    background: rgb(0, 255, 0);
    border: 3px solid rgb(245, 130, 32);
}

QCheckBox::indicator:unchecked {
    background: rgb(0, 26, 30);
}
</translation>
    </message>
    <message>
        <source>QCheckBox {
    background: transparent;
    color: rgb(255, 255, 255);
    spacing: 5px;
}

QCheckBox::indicator {
    width:30px;
    height:15px;
    border: 1px solid rgba(240, 130, 32, 255);
    border-radius: 3px;
    background: transparent;
}

QCheckBox::indicator:checked {
    background: rgb(255, 0, 0);
    border: 3px solid rgb(245, 130, 32);
}

QCheckBox::indicator:unchecked {
    background: rgb(0, 26, 30);
}
</source>
        <translation type="unfinished">QCheckBox {
    background: transparent;
    color: rgb(255, 255, 255);
    spacing: 5px;
}

QCheckBox::indicator {
    width:30px;
    height:15px;
    border: 1px solid rgba(240, 130, 32, 255);
    border-radius: 3px;
    background: transparent;
}

QCheckBox::indicator:checked {
    background: rgb(255, 0, 0);
    border: 3px solid rgb(245, 130, 32);
}

QCheckBox::indicator:unchecked {
    background: rgb(0, 26, 30);
}
</translation>
    </message>
    <message>
        <source>Audio
Connection</source>
        <translation type="unfinished">Audio
Connection</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Loading...</source>
        <translation type="unfinished">Loading...</translation>
    </message>
</context>
<context>
    <name>TimelineHeader</name>
    <message>
        <source>+ Add New Layer</source>
        <translation type="unfinished">+ Add New Layer</translation>
    </message>
</context>
<context>
    <name>UniverseConfigWindow</name>
    <message>
        <source>UniverseConfigWindow</source>
        <translation type="unfinished">UniverseConfigWindow</translation>
    </message>
    <message>
        <source>background-color: rgb(50, 50, 50);</source>
        <translation type="unfinished">background-color: rgb(50, 50, 50);</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255); background-color: transparent;</source>
        <translation type="unfinished">color: rgb(255, 255, 255); background-color: transparent;</translation>
    </message>
    <message>
        <source>Corvane:</source>
        <translation type="unfinished">Corvane:</translation>
    </message>
    <message>
        <source>QLineEdit { color: rgb(255, 100, 32); background-color: rgb(0, 26, 30); border: 1px solid rgb(100, 100, 100); border-radius: 3px; }</source>
        <translation type="unfinished">QLineEdit { color: rgb(255, 100, 32); background-color: rgb(0, 26, 30); border: 1px solid rgb(100, 100, 100); border-radius: 3px; }</translation>
    </message>
    <message>
        <source>Corvane NaN</source>
        <translation type="unfinished">Corvane NaN</translation>
    </message>
    <message>
        <source>Target IP:</source>
        <translation type="unfinished">Target IP:</translation>
    </message>
    <message>
        <source>QComboBox { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; }</source>
        <translation type="unfinished">QComboBox { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; }</translation>
    </message>
    <message>
        <source>BroadCast</source>
        <translation type="unfinished">BroadCast</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished">IP Address</translation>
    </message>
    <message>
        <source>-----------------</source>
        <translation type="unfinished">-----------------</translation>
    </message>
    <message>
        <source>Manual IP:</source>
        <translation type="unfinished">Manual IP:</translation>
    </message>
    <message>
        <source>QLineEdit { background-color: rgb(0, 26, 30); color: rgb(130, 70, 21); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 3px; }</source>
        <translation type="unfinished">QLineEdit { background-color: rgb(0, 26, 30); color: rgb(130, 70, 21); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 3px; }</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation type="unfinished">255.255.255.255</translation>
    </message>
    <message>
        <source>QRadioButton { color: rgb(255, 255, 255); background-color: transparent; }</source>
        <translation type="unfinished">QRadioButton { color: rgb(255, 255, 255); background-color: transparent; }</translation>
    </message>
    <message>
        <source>By Port</source>
        <translation type="unfinished">By Port</translation>
    </message>
    <message>
        <source>By Universe </source>
        <translation type="unfinished">By Universe </translation>
    </message>
    <message>
        <source>Port No:</source>
        <translation type="unfinished">Port No:</translation>
    </message>
    <message>
        <source>QSpinBox { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; }</source>
        <translation type="unfinished">QSpinBox { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; }</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation type="unfinished">Universe</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation type="unfinished">Subnet</translation>
    </message>
    <message>
        <source>Net</source>
        <translation type="unfinished">Net</translation>
    </message>
</context>
<context>
    <name>WhiteChannelWindow</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished">MainWindow</translation>
    </message>
    <message>
        <source>background-color:rgb(40,40,40);</source>
        <translation type="unfinished">background-color:rgb(40,40,40);</translation>
    </message>
    <message>
        <source>QTabWidget::pane { background-color: rgb(30, 30, 30); border: 2px solid rgba(150, 150, 150, 150); border-radius: 5px; }
QTabBar::tab { background-color: black; color: white; border: 2px solid rgba(150, 150, 150, 150); border-top-left-radius: 5px; border-top-right-radius: 5px; padding: 5px 10px; }
QTabBar::tab:selected { color: rgb(240, 130, 32); border-bottom: none; }
QTabBar::tab:hover { background-color: rgba(240, 130, 32, 50); }</source>
        <translation type="unfinished">QTabWidget::pane { background-color: rgb(30, 30, 30); border: 2px solid rgba(150, 150, 150, 150); border-radius: 5px; }
QTabBar::tab { background-color: black; color: white; border: 2px solid rgba(150, 150, 150, 150); border-top-left-radius: 5px; border-top-right-radius: 5px; padding: 5px 10px; }
QTabBar::tab:selected { color: rgb(240, 130, 32); border-bottom: none; }
QTabBar::tab:hover { background-color: rgba(240, 130, 32, 50); }</translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished">White</translation>
    </message>
    <message>
        <source>QComboBox { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 3px; }
QComboBox QAbstractItemView { background-color: black; color: white; border: 1px solid rgb(240, 130, 32); border-radius: 5px; selection-background-color: rgb(240, 130, 32); selection-color: rgb(0, 30, 39); }
QComboBox::drop-down { background-color: rgb(0, 50, 59); width: 16px; border-radius: 3px; }
QComboBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; height: 10px; }</source>
        <translation type="unfinished">QComboBox { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 3px; }
QComboBox QAbstractItemView { background-color: black; color: white; border: 1px solid rgb(240, 130, 32); border-radius: 5px; selection-background-color: rgb(240, 130, 32); selection-color: rgb(0, 30, 39); }
QComboBox::drop-down { background-color: rgb(0, 50, 59); width: 16px; border-radius: 3px; }
QComboBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; height: 10px; }</translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished">None</translation>
    </message>
    <message>
        <source>Luma</source>
        <translation type="unfinished">Luma</translation>
    </message>
    <message>
        <source>Averge</source>
        <translation type="unfinished">Averge</translation>
    </message>
    <message>
        <source>Median</source>
        <translation type="unfinished">Median</translation>
    </message>
    <message>
        <source>Minimum Channel Value</source>
        <translation type="unfinished">Minimum Channel Value</translation>
    </message>
    <message>
        <source>Saturation-Luminance</source>
        <translation type="unfinished">Saturation-Luminance</translation>
    </message>
    <message>
        <source>QCheckBox { background: transparent; color: white; spacing: 5px; }
QCheckBox::indicator { width: 15px; height: 15px; border: 1px solid rgba(240, 130, 32, 255); border-radius: 3px; }
QCheckBox::indicator:checked { background-color: rgb(245, 130, 32); border: 3px solid rgb(245, 130, 32); }
QCheckBox::indicator:unchecked { background-color: rgb(0, 26, 30); }</source>
        <translation type="unfinished">QCheckBox { background: transparent; color: white; spacing: 5px; }
QCheckBox::indicator { width: 15px; height: 15px; border: 1px solid rgba(240, 130, 32, 255); border-radius: 3px; }
QCheckBox::indicator:checked { background-color: rgb(245, 130, 32); border: 3px solid rgb(245, 130, 32); }
QCheckBox::indicator:unchecked { background-color: rgb(0, 26, 30); }</translation>
    </message>
    <message>
        <source>Enable Auto White</source>
        <translation type="unfinished">Enable Auto White</translation>
    </message>
    <message>
        <source>background-color: rgba(255, 255, 255, 0);
color: rgb(255, 255, 255);</source>
        <translation type="unfinished">background-color: rgba(255, 255, 255, 0);
color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>HSV-SL Factor</source>
        <translation type="unfinished">HSV-SL Factor</translation>
    </message>
    <message>
        <source>QDoubleSpinBox { background-color: rgb(0, 26, 30); color: rgb(255, 255, 255); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 4px 6px; }
QDoubleSpinBox QLineEdit { background: transparent; color: white; padding-right: 19px; qproperty-alignment: AlignRight; }
QDoubleSpinBox::up-button { subcontrol-origin: border; subcontrol-position: top right; right: 1px; top: 1px; width: 15px; background-color: black; border-radius: 2px; }
QDoubleSpinBox::down-button { subcontrol-origin: border; subcontrol-position: bottom right; right: 1px; bottom: 1px; width: 15px; background-color: black; border-radius: 2px; }
QDoubleSpinBox::up-button:hover, QDoubleSpinBox::down-button:hover { background-color: rgb(255, 150, 50); }
QDoubleSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); width: 9px; height: 9px; }
QDoubleSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 9px; height: 9px; }</source>
        <translation type="unfinished">QDoubleSpinBox { background-color: rgb(0, 26, 30); color: rgb(255, 255, 255); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 4px 6px; }
QDoubleSpinBox QLineEdit { background: transparent; color: white; padding-right: 19px; qproperty-alignment: AlignRight; }
QDoubleSpinBox::up-button { subcontrol-origin: border; subcontrol-position: top right; right: 1px; top: 1px; width: 15px; background-color: black; border-radius: 2px; }
QDoubleSpinBox::down-button { subcontrol-origin: border; subcontrol-position: bottom right; right: 1px; bottom: 1px; width: 15px; background-color: black; border-radius: 2px; }
QDoubleSpinBox::up-button:hover, QDoubleSpinBox::down-button:hover { background-color: rgb(255, 150, 50); }
QDoubleSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); width: 9px; height: 9px; }
QDoubleSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 9px; height: 9px; }</translation>
    </message>
    <message>
        <source>QSlider { background-color: rgba(0, 0, 0, 0); }
QSlider::groove:horizontal { height: 4px; margin: 0px; border: none; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(200, 200, 200), stop:1 rgb(80, 80, 80)); }
QSlider::sub-page:horizontal { background: rgb(240, 130, 32); }
QSlider::add-page:horizontal { background: rgba(0, 0, 0, 0); }
QSlider::handle:horizontal { width: 30px; height: 12px; margin-top: -6px; margin-bottom: -6px; border: none; border-image: url(:/icons/arayuz-ses-butonu-ilo.png) 0 0 0 0 stretch stretch; }
QSlider::handle:horizontal:hover { border: 1px solid rgba(240, 130, 32, 190); }</source>
        <translation type="unfinished">QSlider { background-color: rgba(0, 0, 0, 0); }
QSlider::groove:horizontal { height: 4px; margin: 0px; border: none; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(200, 200, 200), stop:1 rgb(80, 80, 80)); }
QSlider::sub-page:horizontal { background: rgb(240, 130, 32); }
QSlider::add-page:horizontal { background: rgba(0, 0, 0, 0); }
QSlider::handle:horizontal { width: 30px; height: 12px; margin-top: -6px; margin-bottom: -6px; border: none; border-image: url(:/icons/arayuz-ses-butonu-ilo.png) 0 0 0 0 stretch stretch; }
QSlider::handle:horizontal:hover { border: 1px solid rgba(240, 130, 32, 190); }</translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished">0</translation>
    </message>
    <message>
        <source>Cold White</source>
        <translation type="unfinished">Cold White</translation>
    </message>
    <message>
        <source>Enable Auto Cold White</source>
        <translation type="unfinished">Enable Auto Cold White</translation>
    </message>
    <message>
        <source>Minimum Channel Value (G,B)</source>
        <translation type="unfinished">Minimum Channel Value (G,B)</translation>
    </message>
    <message>
        <source>Blue Weighted</source>
        <translation type="unfinished">Blue Weighted</translation>
    </message>
    <message>
        <source>Blue Channel</source>
        <translation type="unfinished">Blue Channel</translation>
    </message>
    <message>
        <source>Cool Tint</source>
        <translation type="unfinished">Cool Tint</translation>
    </message>
    <message>
        <source>Warm White</source>
        <translation type="unfinished">Warm White</translation>
    </message>
    <message>
        <source>Enable Auto Warm White</source>
        <translation type="unfinished">Enable Auto Warm White</translation>
    </message>
    <message>
        <source>Minimum Channel Value (R,G)</source>
        <translation type="unfinished">Minimum Channel Value (R,G)</translation>
    </message>
    <message>
        <source>Red Weight</source>
        <translation type="unfinished">Red Weight</translation>
    </message>
    <message>
        <source>Red Channel</source>
        <translation type="unfinished">Red Channel</translation>
    </message>
    <message>
        <source>Warm Tint</source>
        <translation type="unfinished">Warm Tint</translation>
    </message>
    <message>
        <source>Smart Settings</source>
        <translation type="unfinished">Smart Settings</translation>
    </message>
    <message>
        <source>Threshold </source>
        <translation type="unfinished">Threshold </translation>
    </message>
    <message>
        <source>Smart Control</source>
        <translation type="unfinished">Smart Control</translation>
    </message>
    <message>
        <source>Send Only White Ch.</source>
        <translation type="unfinished">Send Only White Ch.</translation>
    </message>
</context>
<context>
    <name>_3DPreviewPatchWindow</name>
    <message>
        <source>3D Preview</source>
        <translation type="unfinished">3D Preview</translation>
    </message>
</context>
<context>
    <name>_3DSceneCarouselView</name>
    <message>
        <source>Fit to Window</source>
        <translation type="unfinished">Fit to Window</translation>
    </message>
    <message>
        <source>Fit the whole patch into the view</source>
        <translation type="unfinished">Fit the whole patch into the view</translation>
    </message>
</context>
<context>
    <name>ilo::ScreenCaptureOverlay</name>
    <message>
        <source>Starting...</source>
        <translation type="unfinished">Starting...</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation type="unfinished">Saving...</translation>
    </message>
</context>
<context>
    <name>ilo::ScreenCaptureSelector</name>
    <message>
        <source>Screen Recorder</source>
        <translation type="unfinished">Screen Recorder</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation type="unfinished">Recording Settings</translation>
    </message>
    <message>
        <source>Maximum duration:</source>
        <translation type="unfinished">Maximum duration:</translation>
    </message>
    <message>
        <source>Frame rate:</source>
        <translation type="unfinished">Frame rate:</translation>
    </message>
    <message>
        <source>ILO windows during recording:</source>
        <translation type="unfinished">ILO windows during recording:</translation>
    </message>
    <message>
        <source>Video recording stops automatically when it reaches this duration.</source>
        <translation type="unfinished">Video recording stops automatically when it reaches this duration.</translation>
    </message>
    <message>
        <source> sec</source>
        <translation type="unfinished"> sec</translation>
    </message>
    <message>
        <source> FPS</source>
        <translation type="unfinished"> FPS</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished">Minimize</translation>
    </message>
    <message>
        <source>Make transparent</source>
        <translation type="unfinished">Make transparent</translation>
    </message>
    <message>
        <source>Leave as is</source>
        <translation type="unfinished">Leave as is</translation>
    </message>
    <message>
        <source>Choose Snapshot or Video Recording; a green frame opens.
Move the frame with the green button and resize it from its edges.
The red button takes the snapshot or starts the recording; the square button stops it.</source>
        <translation type="unfinished">Choose Snapshot or Video Recording; a green frame opens.
Move the frame with the green button and resize it from its edges.
The red button takes the snapshot or starts the recording; the square button stops it.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished">Snapshot</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation type="unfinished">Video Recording</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
</context>
<context>
    <name>ilo::playlistrender::PlaylistRenderer</name>
    <message>
        <source>There is nothing to render: the timeline is empty.</source>
        <translation type="unfinished">There is nothing to render: the timeline is empty.</translation>
    </message>
    <message>
        <source>The patch has no groups to render.</source>
        <translation type="unfinished">The patch has no groups to render.</translation>
    </message>
    <message>
        <source>The rendered file could not be moved to its final name:
%1</source>
        <translation type="unfinished">The rendered file could not be moved to its final name:
%1</translation>
    </message>
    <message>
        <source>

These files were already replaced by this render:
%1</source>
        <translation type="unfinished">

These files were already replaced by this render:
%1</translation>
    </message>
</context>
<context>
    <name>ilo::settingswindows::VideoSettingsWindow</name>
    <message>
        <source>No Video Loaded</source>
        <translation type="unfinished">No Video Loaded</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation type="unfinished">Start:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation type="unfinished">End:</translation>
    </message>
    <message>
        <source>Scheduling Mode Active</source>
        <translation type="unfinished">Scheduling Mode Active</translation>
    </message>
</context>
<context>
    <name>updateUpdaterThread</name>
    <message>
        <source>Update could not be applied: administrator confirmation was declined or the elevated relaunch failed.</source>
        <translation type="unfinished">Update could not be applied: administrator confirmation was declined or the elevated relaunch failed.</translation>
    </message>
</context>
</TS>
