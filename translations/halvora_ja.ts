<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Halvora ILO About </source>
        <translation>Halvora ILO について </translation>
    </message>
    <message>
        <source>info@halvora.example</source>
        <translation>info@halvora.example</translation>
    </message>
    <message>
        <source>www.halvora.example</source>
        <translation>www.halvora.example</translation>
    </message>
    <message>
        <source>Open Web Page</source>
        <translation>Web ページを開く</translation>
    </message>
    <message>
        <source>Türkiye</source>
        <translation>トルコ</translation>
    </message>
    <message>
        <source>Teknopark Cad. No: 12</source>
        <translation>Teknopark Cad. No: 12</translation>
    </message>
    <message>
        <source>34906 Pendik / Istanbul</source>
        <translation>34906 Pendik / Istanbul</translation>
    </message>
    <message>
        <source>Support: support@halvora.example</source>
        <translation>サポート: support@halvora.example</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>ドイツ</translation>
    </message>
    <message>
        <source>Lichtstrasse 7</source>
        <translation>Lichtstrasse 7</translation>
    </message>
    <message>
        <source>10115 Berlin</source>
        <translation>10115 Berlin</translation>
    </message>
    <message>
        <source>Support: support-de@halvora.example</source>
        <translation>サポート: support-de@halvora.example</translation>
    </message>
    <message>
        <source>Halvora Lighting Systems</source>
        <translation>Halvora Lighting Systems</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>バージョン: %1</translation>
    </message>
</context>
<context>
    <name>AddDeviceWindow</name>
    <message>
        <source>Device Name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <source>Enter device name...</source>
        <translation>デバイス名を入力…</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>192.168.1.234</source>
        <translation>192.168.1.234</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Universe Number</source>
        <translation>ユニバース番号</translation>
    </message>
    <message>
        <source>Bind Index</source>
        <translation>バインドインデックス</translation>
    </message>
    <message>
        <source>0x</source>
        <translation>0x</translation>
    </message>
    <message>
        <source>I/O Type</source>
        <translation>入出力タイプ</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Device Name is empty!</source>
        <translation>デバイス名が空です。</translation>
    </message>
    <message>
        <source>Invalid IP format!</source>
        <translation>IP アドレスの形式が正しくありません。</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>デバイスを追加</translation>
    </message>
</context>
<context>
    <name>AnimationImportDialog</name>
    <message>
        <source>Import Animations</source>
        <translation>アニメーションを読み込む</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Import Selected</source>
        <translation>選択項目を読み込む</translation>
    </message>
    <message>
        <source>All Sources</source>
        <translation>すべてのソース</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Kinetic</source>
        <translation>キネティック</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>インポート</translation>
    </message>
</context>
<context>
    <name>AnimationSettings</name>
    <message>
        <source>Surface Tension:</source>
        <translation>表面張力:</translation>
    </message>
    <message>
        <source>Detail Level:</source>
        <translation>詳細レベル:</translation>
    </message>
    <message>
        <source>Refraction:</source>
        <translation>屈折:</translation>
    </message>
    <message>
        <source>Bar Count:</source>
        <translation>バーの数:</translation>
    </message>
    <message>
        <source>Bar Gap:</source>
        <translation>バーの間隔:</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>感度:</translation>
    </message>
    <message>
        <source>Dynamic Colors</source>
        <translation>動的カラー</translation>
    </message>
    <message>
        <source>Base Radius:</source>
        <translation>基本半径:</translation>
    </message>
    <message>
        <source>Hue Speed:</source>
        <translation>色相の速さ:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>線の幅:</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>振幅:</translation>
    </message>
    <message>
        <source>Fill Area</source>
        <translation>領域を塗りつぶす</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>数:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Random Colors</source>
        <translation>ランダムカラー</translation>
    </message>
    <message>
        <source>Particle Size:</source>
        <translation>粒子サイズ:</translation>
    </message>
    <message>
        <source>Smooth Factor:</source>
        <translation>平滑化係数:</translation>
    </message>
    <message>
        <source>Fiber Count:</source>
        <translation>ファイバーの数:</translation>
    </message>
    <message>
        <source>Reaction Speed:</source>
        <translation>反応速度:</translation>
    </message>
    <message>
        <source>Show HUD</source>
        <translation>HUD を表示</translation>
    </message>
    <message>
        <source>Show Gloss</source>
        <translation>光沢を表示</translation>
    </message>
    <message>
        <source>Grid Rows:</source>
        <translation>グリッド行数:</translation>
    </message>
    <message>
        <source>Grid Cols:</source>
        <translation>グリッド列数:</translation>
    </message>
    <message>
        <source>Building Width Factor:</source>
        <translation>建物の幅係数:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解像度:</translation>
    </message>
    <message>
        <source>Gap Size:</source>
        <translation>隙間のサイズ:</translation>
    </message>
    <message>
        <source>Star Count:</source>
        <translation>星の数:</translation>
    </message>
    <message>
        <source>Spiral Arms:</source>
        <translation>渦の腕:</translation>
    </message>
    <message>
        <source>Twist Factor:</source>
        <translation>ねじれ係数:</translation>
    </message>
    <message>
        <source>Gravity:</source>
        <translation>重力:</translation>
    </message>
    <message>
        <source>Particle Count:</source>
        <translation>粒子数:</translation>
    </message>
    <message>
        <source>Vortex Tightness:</source>
        <translation>渦の締まり具合:</translation>
    </message>
    <message>
        <source>Use Gradient</source>
        <translation>グラデーションを使用</translation>
    </message>
    <message>
        <source>Use Fixed Color</source>
        <translation>固定色を使用</translation>
    </message>
    <message>
        <source>Max Segments:</source>
        <translation>最大セグメント数:</translation>
    </message>
    <message>
        <source>Bar Width:</source>
        <translation>バーの幅:</translation>
    </message>
    <message>
        <source>Segment Height:</source>
        <translation>セグメントの高さ:</translation>
    </message>
    <message>
        <source>Segment Gap:</source>
        <translation>セグメント間隔:</translation>
    </message>
    <message>
        <source>Inner Radius:</source>
        <translation>内径:</translation>
    </message>
    <message>
        <source>Rotation Speed:</source>
        <translation>回転速度:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>周波数:</translation>
    </message>
    <message>
        <source>Focus:</source>
        <translation>フォーカス:</translation>
    </message>
    <message>
        <source>Object Count:</source>
        <translation>オブジェクト数:</translation>
    </message>
    <message>
        <source>Object Width:</source>
        <translation>オブジェクトの幅:</translation>
    </message>
    <message>
        <source>Object Height:</source>
        <translation>オブジェクトの高さ:</translation>
    </message>
    <message>
        <source>Randomize Colors</source>
        <translation>色をランダム化</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>明るさ:</translation>
    </message>
    <message>
        <source>Transition (s):</source>
        <translation>遷移 (秒):</translation>
    </message>
    <message>
        <source>Reverse Mode</source>
        <translation>反転モード</translation>
    </message>
    <message>
        <source>Outline Mode</source>
        <translation>輪郭モード</translation>
    </message>
    <message>
        <source>Ring Width:</source>
        <translation>リングの幅:</translation>
    </message>
    <message>
        <source>Speed Factor</source>
        <translation>速度係数</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>太さ</translation>
    </message>
    <message>
        <source>Max Split:</source>
        <translation>最大分割数:</translation>
    </message>
    <message>
        <source>Glow Size:</source>
        <translation>グローサイズ:</translation>
    </message>
    <message>
        <source>Spawn Interval:</source>
        <translation>発生間隔:</translation>
    </message>
    <message>
        <source>Ring Depth Freq:</source>
        <translation>リング深さの周波数:</translation>
    </message>
    <message>
        <source>Twist Amount:</source>
        <translation>ねじれ量:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>コントラスト:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>ガンマ:</translation>
    </message>
    <message>
        <source>Spiral Start:</source>
        <translation>渦の始点:</translation>
    </message>
    <message>
        <source>Spiral End:</source>
        <translation>渦の終点:</translation>
    </message>
    <message>
        <source>Glow Radius:</source>
        <translation>グロー半径:</translation>
    </message>
    <message>
        <source>Glow Strength:</source>
        <translation>グローの強さ:</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>太さ:</translation>
    </message>
    <message>
        <source>Wave Count:</source>
        <translation>波の数:</translation>
    </message>
    <message>
        <source>Glow:</source>
        <translation>グロー:</translation>
    </message>
    <message>
        <source>Use Glow</source>
        <translation>グローを使用</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>間隔:</translation>
    </message>
    <message>
        <source>Dot Radius:</source>
        <translation>点の半径:</translation>
    </message>
    <message>
        <source>Grid Angle:</source>
        <translation>グリッド角度:</translation>
    </message>
    <message>
        <source>Stream Speed:</source>
        <translation>流れの速さ:</translation>
    </message>
    <message>
        <source>Phase Duration:</source>
        <translation>フェーズの長さ:</translation>
    </message>
    <message>
        <source>Transition Duration:</source>
        <translation>遷移時間:</translation>
    </message>
    <message>
        <source>Cell Size:</source>
        <translation>セルサイズ:</translation>
    </message>
    <message>
        <source>Border Width:</source>
        <translation>枠の幅:</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>揺らぎ:</translation>
    </message>
    <message>
        <source>Branches:</source>
        <translation>枝:</translation>
    </message>
    <message>
        <source>Spiral Tightness:</source>
        <translation>渦の締まり:</translation>
    </message>
    <message>
        <source>Ring Frequency:</source>
        <translation>リングの周波数:</translation>
    </message>
    <message>
        <source>Ripple Shift:</source>
        <translation>波紋のずれ:</translation>
    </message>
    <message>
        <source>Center Haze Radius:</source>
        <translation>中心のもやの半径:</translation>
    </message>
    <message>
        <source>Center Haze Intensity:</source>
        <translation>中心のもやの強さ:</translation>
    </message>
    <message>
        <source>Radial Slices:</source>
        <translation>放射状の分割数:</translation>
    </message>
    <message>
        <source>Num Clouds:</source>
        <translation>雲の数:</translation>
    </message>
    <message>
        <source>Cloud Speed:</source>
        <translation>雲の速さ:</translation>
    </message>
    <message>
        <source>Base Cloud Size:</source>
        <translation>雲の基本サイズ:</translation>
    </message>
    <message>
        <source>Size Variation:</source>
        <translation>サイズのばらつき:</translation>
    </message>
    <message>
        <source>Min Size Scale:</source>
        <translation>最小サイズ倍率:</translation>
    </message>
    <message>
        <source>Dyn. Hue Start:</source>
        <translation>動的色相の開始:</translation>
    </message>
    <message>
        <source>Dyn. Hue Factor:</source>
        <translation>動的色相係数:</translation>
    </message>
    <message>
        <source>Use Fixed Cloud Color</source>
        <translation>固定の雲の色を使用</translation>
    </message>
    <message>
        <source>Num Stars:</source>
        <translation>星の数:</translation>
    </message>
    <message>
        <source>Star Size:</source>
        <translation>星のサイズ:</translation>
    </message>
    <message>
        <source>Star Speed:</source>
        <translation>星の速さ:</translation>
    </message>
    <message>
        <source>Num Lines:</source>
        <translation>線の数:</translation>
    </message>
    <message>
        <source>Line Speed:</source>
        <translation>線の速さ:</translation>
    </message>
    <message>
        <source>Focal Length:</source>
        <translation>焦点距離:</translation>
    </message>
    <message>
        <source>Max Z:</source>
        <translation>最大 Z:</translation>
    </message>
    <message>
        <source>Min Z:</source>
        <translation>最小 Z:</translation>
    </message>
    <message>
        <source>Random Colors (Line)</source>
        <translation>ランダムカラー (線)</translation>
    </message>
    <message>
        <source>Reverse Line Direction</source>
        <translation>線の向きを反転</translation>
    </message>
    <message>
        <source>Use Dynamic Star Color</source>
        <translation>動的な星の色を使用</translation>
    </message>
    <message>
        <source>Period (Frames):</source>
        <translation>周期 (フレーム):</translation>
    </message>
    <message>
        <source>X Factor:</source>
        <translation>X 係数:</translation>
    </message>
    <message>
        <source>Y Factor:</source>
        <translation>Y 係数:</translation>
    </message>
    <message>
        <source>Noise Amount:</source>
        <translation>ノイズ量:</translation>
    </message>
    <message>
        <source>Dyn. Hue Range:</source>
        <translation>動的色相範囲:</translation>
    </message>
    <message>
        <source>Use Fixed Color Theme (Color 1/2)</source>
        <translation>固定カラーテーマ (色 1/2)</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>配置:</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Gradient Type:</source>
        <translation>グラデーションの種類:</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>フラット</translation>
    </message>
    <message>
        <source>Wavy</source>
        <translation>波状</translation>
    </message>
    <message>
        <source>Wave Lower Limit:</source>
        <translation>波の下限:</translation>
    </message>
    <message>
        <source>Wave Upper Limit:</source>
        <translation>波の上限:</translation>
    </message>
    <message>
        <source>Gradient Size:</source>
        <translation>グラデーションサイズ:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Turns:</source>
        <translation>巻き数:</translation>
    </message>
    <message>
        <source>Axis Direction:</source>
        <translation>軸の向き:</translation>
    </message>
    <message>
        <source>Use Rainbow</source>
        <translation>虹色を使用</translation>
    </message>
    <message>
        <source>Enable Snow Effect</source>
        <translation>雪エフェクトを有効化</translation>
    </message>
    <message>
        <source>Snow Count:</source>
        <translation>雪の数:</translation>
    </message>
    <message>
        <source>Hex Size:</source>
        <translation>六角形のサイズ:</translation>
    </message>
    <message>
        <source>Gap:</source>
        <translation>間隔:</translation>
    </message>
    <message>
        <source>Active Ratio (%):</source>
        <translation>アクティブ比率 (%):</translation>
    </message>
    <message>
        <source>Tail Length:</source>
        <translation>尾の長さ:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>方向:</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>両方</translation>
    </message>
    <message>
        <source>Left Only</source>
        <translation>左のみ</translation>
    </message>
    <message>
        <source>Right Only</source>
        <translation>右のみ</translation>
    </message>
    <message>
        <source>FOV:</source>
        <translation>視野角:</translation>
    </message>
    <message>
        <source>Viscosity:</source>
        <translation>粘度:</translation>
    </message>
    <message>
        <source>Heat Level:</source>
        <translation>熱レベル:</translation>
    </message>
    <message>
        <source>Use Random Colors</source>
        <translation>ランダムカラーを使用</translation>
    </message>
    <message>
        <source>Angle Factor:</source>
        <translation>角度係数:</translation>
    </message>
    <message>
        <source>Radius Factor:</source>
        <translation>半径係数:</translation>
    </message>
    <message>
        <source>Time-Angle Factor:</source>
        <translation>時間-角度係数:</translation>
    </message>
    <message>
        <source>Time-Radius Factor:</source>
        <translation>時間-半径係数:</translation>
    </message>
    <message>
        <source>Use Custom Palette (Color 1/2)</source>
        <translation>独自パレット (色 1/2)</translation>
    </message>
    <message>
        <source>Blob Count:</source>
        <translation>ブロブの数:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>しきい値:</translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>レイヤー:</translation>
    </message>
    <message>
        <source>Petals:</source>
        <translation>花びら:</translation>
    </message>
    <message>
        <source>Pulsation Speed:</source>
        <translation>脈動の速さ:</translation>
    </message>
    <message>
        <source>Neon Line Z:</source>
        <translation>ネオン線 Z:</translation>
    </message>
    <message>
        <source>Neon Line Y:</source>
        <translation>ネオン線 Y:</translation>
    </message>
    <message>
        <source>Neon X-Min:</source>
        <translation>ネオン X 最小:</translation>
    </message>
    <message>
        <source>Neon X-Max:</source>
        <translation>ネオン X 最大:</translation>
    </message>
    <message>
        <source>Neon Pen Width:</source>
        <translation>ネオンのペン幅:</translation>
    </message>
    <message>
        <source>New Particles/Frame:</source>
        <translation>新規粒子/フレーム:</translation>
    </message>
    <message>
        <source>Particle Speed (Min-Max):</source>
        <translation>粒子の速さ (最小-最大):</translation>
    </message>
    <message>
        <source>Ring Count:</source>
        <translation>リングの数:</translation>
    </message>
    <message>
        <source>Segment Count:</source>
        <translation>セグメント数:</translation>
    </message>
    <message>
        <source>FOV Base:</source>
        <translation>視野角の基準:</translation>
    </message>
    <message>
        <source>Node Count:</source>
        <translation>ノード数:</translation>
    </message>
    <message>
        <source>Connection Dist:</source>
        <translation>接続距離:</translation>
    </message>
    <message>
        <source>Pulse Enabled</source>
        <translation>パルス有効</translation>
    </message>
    <message>
        <source>Star Number:</source>
        <translation>星の個数:</translation>
    </message>
    <message>
        <source>Lower Radius:</source>
        <translation>下側の半径:</translation>
    </message>
    <message>
        <source>Upper Radius:</source>
        <translation>上側の半径:</translation>
    </message>
    <message>
        <source>Lower On-Time (ms):</source>
        <translation>下限の点灯時間 (ms):</translation>
    </message>
    <message>
        <source>Upper On-Time (ms):</source>
        <translation>上限の点灯時間 (ms):</translation>
    </message>
    <message>
        <source>Rising Speed:</source>
        <translation>上昇速度:</translation>
    </message>
    <message>
        <source>Falling Speed:</source>
        <translation>落下速度:</translation>
    </message>
    <message>
        <source>Smooth Quantity:</source>
        <translation>平滑化量:</translation>
    </message>
    <message>
        <source>Transition Speed:</source>
        <translation>遷移の速さ:</translation>
    </message>
    <message>
        <source>Saturation Boost:</source>
        <translation>彩度ブースト:</translation>
    </message>
    <message>
        <source>Value Boost:</source>
        <translation>明度ブースト:</translation>
    </message>
    <message>
        <source>Dir. Change Speed:</source>
        <translation>方向転換の速さ:</translation>
    </message>
    <message>
        <source>Random State</source>
        <translation>ランダム状態</translation>
    </message>
    <message>
        <source>Num Polyhedrons:</source>
        <translation>多面体の数:</translation>
    </message>
    <message>
        <source>Polyhedron Size:</source>
        <translation>多面体のサイズ:</translation>
    </message>
    <message>
        <source>Fall Speed (Min-Max):</source>
        <translation>落下速度 (最小-最大):</translation>
    </message>
    <message>
        <source>Rotation Speed (Min-Max):</source>
        <translation>回転速度 (最小-最大):</translation>
    </message>
    <message>
        <source>Use Fixed Base Color</source>
        <translation>固定のベース色を使用</translation>
    </message>
    <message>
        <source>Segment Length:</source>
        <translation>セグメントの長さ:</translation>
    </message>
    <message>
        <source>Y Step:</source>
        <translation>Y 刻み:</translation>
    </message>
    <message>
        <source>Pen Width:</source>
        <translation>ペン幅:</translation>
    </message>
    <message>
        <source>X Frequency:</source>
        <translation>X 周波数:</translation>
    </message>
    <message>
        <source>Y Frequency:</source>
        <translation>Y 周波数:</translation>
    </message>
    <message>
        <source>Use Fixed Wave Color</source>
        <translation>固定の波の色を使用</translation>
    </message>
    <message>
        <source>Num Crystals:</source>
        <translation>結晶の数:</translation>
    </message>
    <message>
        <source>Pulsation Amplitude:</source>
        <translation>脈動の振幅:</translation>
    </message>
    <message>
        <source>Base Radius (Min-Max):</source>
        <translation>基本半径 (最小-最大):</translation>
    </message>
    <message>
        <source>Dyn. Hue Index Factor:</source>
        <translation>動的色相インデックス係数:</translation>
    </message>
    <message>
        <source>Use Fixed Crystal Color</source>
        <translation>固定の結晶色を使用</translation>
    </message>
    <message>
        <source>Max Radius:</source>
        <translation>最大半径:</translation>
    </message>
    <message>
        <source>Event Horizon Radius:</source>
        <translation>事象の地平線の半径:</translation>
    </message>
    <message>
        <source>Num Beams:</source>
        <translation>ビーム数:</translation>
    </message>
    <message>
        <source>Num Circles:</source>
        <translation>円の数:</translation>
    </message>
    <message>
        <source>Beam Length:</source>
        <translation>ビームの長さ:</translation>
    </message>
    <message>
        <source>Beam Thickness:</source>
        <translation>ビームの太さ:</translation>
    </message>
    <message>
        <source>Circle Thickness:</source>
        <translation>円の太さ:</translation>
    </message>
    <message>
        <source>Raindrop Diameter:</source>
        <translation>雨粒の直径:</translation>
    </message>
    <message>
        <source>Rainfall Intensity:</source>
        <translation>雨の強さ:</translation>
    </message>
    <message>
        <source>Upper Velocity:</source>
        <translation>上側の速度:</translation>
    </message>
    <message>
        <source>Lower Velocity:</source>
        <translation>下側の速度:</translation>
    </message>
    <message>
        <source>Column Width:</source>
        <translation>列の幅:</translation>
    </message>
    <message>
        <source>Scroll Speed:</source>
        <translation>スクロール速度:</translation>
    </message>
    <message>
        <source>Smoothness:</source>
        <translation>滑らかさ:</translation>
    </message>
    <message>
        <source>Grid Lines:</source>
        <translation>グリッド線:</translation>
    </message>
    <message>
        <source>Expansion Speed:</source>
        <translation>拡大の速さ:</translation>
    </message>
    <message>
        <source>Line Thickness:</source>
        <translation>線の太さ:</translation>
    </message>
    <message>
        <source>Step Angle:</source>
        <translation>刻み角度:</translation>
    </message>
    <message>
        <source>Number of Arms:</source>
        <translation>腕の数:</translation>
    </message>
    <message>
        <source>Time Factor (Hue Speed):</source>
        <translation>時間係数 (色相の速さ):</translation>
    </message>
    <message>
        <source>Use Fixed Spiral Color</source>
        <translation>固定の渦の色を使用</translation>
    </message>
    <message>
        <source>Grid Step X (%):</source>
        <translation>グリッド刻み X (%):</translation>
    </message>
    <message>
        <source>Grid Step Y (%):</source>
        <translation>グリッド刻み Y (%):</translation>
    </message>
    <message>
        <source>Beam Speed:</source>
        <translation>ビームの速さ:</translation>
    </message>
    <message>
        <source>Length (Min-Max):</source>
        <translation>長さ (最小-最大):</translation>
    </message>
    <message>
        <source>Thickness (Min-Max):</source>
        <translation>太さ (最小-最大):</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>ミラー</translation>
    </message>
    <message>
        <source>Spawn Sec:</source>
        <translation>発生 (秒):</translation>
    </message>
    <message>
        <source>Init Size:</source>
        <translation>初期サイズ:</translation>
    </message>
    <message>
        <source>Max Size (0=Auto):</source>
        <translation>最大サイズ (0=自動):</translation>
    </message>
    <message>
        <source>Zoom Step:</source>
        <translation>ズーム刻み:</translation>
    </message>
    <message>
        <source>Blur Radius:</source>
        <translation>ぼかし半径:</translation>
    </message>
    <message>
        <source>Growth Force:</source>
        <translation>成長の力:</translation>
    </message>
    <message>
        <source>Wave Force:</source>
        <translation>波の力:</translation>
    </message>
    <message>
        <source>Rotate Offset:</source>
        <translation>回転オフセット:</translation>
    </message>
    <message>
        <source>Rotate Speed:</source>
        <translation>回転速度:</translation>
    </message>
    <message>
        <source>Pos X Offset:</source>
        <translation>X 位置オフセット:</translation>
    </message>
    <message>
        <source>Pos Y Offset:</source>
        <translation>Y 位置オフセット:</translation>
    </message>
    <message>
        <source>Color Mode:</source>
        <translation>カラーモード:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>グラデーション</translation>
    </message>
    <message>
        <source>Tile X:</source>
        <translation>タイル X:</translation>
    </message>
    <message>
        <source>Tile Y:</source>
        <translation>タイル Y:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>刻み:</translation>
    </message>
    <message>
        <source>Num Rays:</source>
        <translation>光線の数:</translation>
    </message>
    <message>
        <source>White Ratio:</source>
        <translation>白の比率:</translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>力:</translation>
    </message>
    <message>
        <source>Force White:</source>
        <translation>白を強制:</translation>
    </message>
    <message>
        <source>Force Black:</source>
        <translation>黒を強制:</translation>
    </message>
    <message>
        <source>Force 2:</source>
        <translation>力 2:</translation>
    </message>
    <message>
        <source>Pos X:</source>
        <translation>位置 X:</translation>
    </message>
    <message>
        <source>Pos Y:</source>
        <translation>位置 Y:</translation>
    </message>
    <message>
        <source>Max Depth:</source>
        <translation>最大深さ:</translation>
    </message>
    <message>
        <source>Use Fixed Star Color</source>
        <translation>固定の星の色を使用</translation>
    </message>
    <message>
        <source>Spawn Chance (%):</source>
        <translation>発生確率 (%):</translation>
    </message>
    <message>
        <source>Lifespan (Frames):</source>
        <translation>寿命 (フレーム):</translation>
    </message>
    <message>
        <source>Use Fixed Firework Color</source>
        <translation>固定の花火色を使用</translation>
    </message>
    <message>
        <source>Swirl Factor:</source>
        <translation>渦巻き係数:</translation>
    </message>
    <message>
        <source>U Steps:</source>
        <translation>U 分割数:</translation>
    </message>
    <message>
        <source>V Steps:</source>
        <translation>V 分割数:</translation>
    </message>
    <message>
        <source>Light Speed:</source>
        <translation>光の速さ:</translation>
    </message>
    <message>
        <source>Base Major Radius:</source>
        <translation>基本の主半径:</translation>
    </message>
    <message>
        <source>Major Radius Amp.:</source>
        <translation>主半径の振幅:</translation>
    </message>
    <message>
        <source>Base Tube Radius:</source>
        <translation>チューブの基本半径:</translation>
    </message>
    <message>
        <source>Tube Radius Amp.:</source>
        <translation>チューブ半径の振幅:</translation>
    </message>
    <message>
        <source>Angle Factor X:</source>
        <translation>角度係数 X:</translation>
    </message>
    <message>
        <source>Angle Factor Y:</source>
        <translation>角度係数 Y:</translation>
    </message>
    <message>
        <source>Angle Factor Z:</source>
        <translation>角度係数 Z:</translation>
    </message>
    <message>
        <source>Projection Scale:</source>
        <translation>投影スケール:</translation>
    </message>
    <message>
        <source>Camera Distance:</source>
        <translation>カメラ距離:</translation>
    </message>
    <message>
        <source>Camera Dist. Amp.:</source>
        <translation>カメラ距離の振幅:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>半径:</translation>
    </message>
    <message>
        <source>V-Min:</source>
        <translation>V 最小:</translation>
    </message>
    <message>
        <source>V-Max:</source>
        <translation>V 最大:</translation>
    </message>
    <message>
        <source>Twist Speed:</source>
        <translation>ねじれの速さ:</translation>
    </message>
    <message>
        <source>Use Dynamic Hue Shift</source>
        <translation>動的な色相シフトを使用</translation>
    </message>
    <message>
        <source>Swing Width:</source>
        <translation>振れ幅:</translation>
    </message>
    <message>
        <source>Up Only</source>
        <translation>上のみ</translation>
    </message>
    <message>
        <source>Down Only</source>
        <translation>下のみ</translation>
    </message>
    <message>
        <source>Cloud Depth (X: Min-Max)</source>
        <translation>雲の奥行き (X: 最小-最大)</translation>
    </message>
    <message>
        <source>Cloud Width (Y: Min-Max)</source>
        <translation>雲の幅 (Y: 最小-最大)</translation>
    </message>
    <message>
        <source>Cloud Height (Z: Min-Max)</source>
        <translation>雲の高さ (Z: 最小-最大)</translation>
    </message>
    <message>
        <source>Use Dynamic Cloud Color</source>
        <translation>動的な雲の色を使用</translation>
    </message>
    <message>
        <source>Num Lines (X-Axis):</source>
        <translation>線の数 (X 軸):</translation>
    </message>
    <message>
        <source>Num Lines (Z-Axis):</source>
        <translation>線の数 (Z 軸):</translation>
    </message>
    <message>
        <source>Grid Spacing:</source>
        <translation>グリッド間隔:</translation>
    </message>
    <message>
        <source>Grid Speed:</source>
        <translation>グリッドの速さ:</translation>
    </message>
    <message>
        <source>Grid Y Position:</source>
        <translation>グリッドの Y 位置:</translation>
    </message>
    <message>
        <source>Near Clip Plane:</source>
        <translation>ニアクリップ面:</translation>
    </message>
    <message>
        <source>Rotation Speed X:</source>
        <translation>回転速度 X:</translation>
    </message>
    <message>
        <source>Rotation Speed Y:</source>
        <translation>回転速度 Y:</translation>
    </message>
    <message>
        <source>Rotation Speed Z:</source>
        <translation>回転速度 Z:</translation>
    </message>
    <message>
        <source>Use Dynamic Cell Color</source>
        <translation>動的なセル色を使用</translation>
    </message>
    <message>
        <source>Layer Count:</source>
        <translation>レイヤー数:</translation>
    </message>
    <message>
        <source>Points Per Layer:</source>
        <translation>レイヤーごとの点数:</translation>
    </message>
    <message>
        <source>Vertical Scale:</source>
        <translation>垂直スケール:</translation>
    </message>
    <message>
        <source>Colored Mode</source>
        <translation>カラーモード</translation>
    </message>
    <message>
        <source>Real Component (cRe)</source>
        <translation>実部 (cRe)</translation>
    </message>
    <message>
        <source>Imaginary Component (cIm)</source>
        <translation>虚部 (cIm)</translation>
    </message>
    <message>
        <source>Max Iterations:</source>
        <translation>最大反復回数:</translation>
    </message>
    <message>
        <source>Base:</source>
        <translation>基準:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速さ:</translation>
    </message>
    <message>
        <source>Use Custom Color Blend</source>
        <translation>独自の色ブレンドを使用</translation>
    </message>
    <message>
        <source>Gradient Dir:</source>
        <translation>グラデーション方向:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Gradient Color:</source>
        <translation>グラデーション色:</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Num Patterned Lines:</source>
        <translation>模様線の数:</translation>
    </message>
    <message>
        <source>Dist. Btw. Lines:</source>
        <translation>線の間隔:</translation>
    </message>
    <message>
        <source>Line Size:</source>
        <translation>線のサイズ:</translation>
    </message>
    <message>
        <source>Edge Size:</source>
        <translation>エッジサイズ:</translation>
    </message>
    <message>
        <source>Num Balls:</source>
        <translation>ボール数:</translation>
    </message>
    <message>
        <source>Ball Size:</source>
        <translation>ボールサイズ:</translation>
    </message>
    <message>
        <source>Up Radius:</source>
        <translation>上側の半径:</translation>
    </message>
    <message>
        <source>Down Radius:</source>
        <translation>下側の半径:</translation>
    </message>
    <message>
        <source>Random Size</source>
        <translation>ランダムサイズ</translation>
    </message>
    <message>
        <source>Num Bubbles:</source>
        <translation>泡の数:</translation>
    </message>
    <message>
        <source>Up Velocity:</source>
        <translation>上昇速度:</translation>
    </message>
    <message>
        <source>Down Velocity:</source>
        <translation>下降速度:</translation>
    </message>
    <message>
        <source>Distance Factor:</source>
        <translation>距離係数:</translation>
    </message>
    <message>
        <source>Intensity Factor:</source>
        <translation>強度係数:</translation>
    </message>
    <message>
        <source>Use Single Base Color</source>
        <translation>単一のベース色を使用</translation>
    </message>
    <message>
        <source>Fixed Star Size:</source>
        <translation>星の固定サイズ:</translation>
    </message>
    <message>
        <source>Random Size (Min-Max):</source>
        <translation>ランダムサイズ (最小-最大):</translation>
    </message>
    <message>
        <source>Use Random Star Size</source>
        <translation>ランダムな星のサイズ</translation>
    </message>
    <message>
        <source>Speed Factor:</source>
        <translation>速度係数:</translation>
    </message>
    <message>
        <source>Line Angle:</source>
        <translation>線の角度:</translation>
    </message>
    <message>
        <source>Arc Number:</source>
        <translation>円弧の数:</translation>
    </message>
    <message>
        <source>Phase Offset:</source>
        <translation>位相オフセット:</translation>
    </message>
    <message>
        <source>Wave Depth:</source>
        <translation>波の深さ:</translation>
    </message>
    <message>
        <source>Glow Passes:</source>
        <translation>グロー回数:</translation>
    </message>
    <message>
        <source>Glow Spread:</source>
        <translation>グローの広がり:</translation>
    </message>
    <message>
        <source>Start Angle:</source>
        <translation>開始角度:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>スケール:</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>密度:</translation>
    </message>
    <message>
        <source>Turbulence:</source>
        <translation>乱流:</translation>
    </message>
    <message>
        <source>Connection Distance:</source>
        <translation>接続距離:</translation>
    </message>
    <message>
        <source>Drop Density:</source>
        <translation>雫の密度:</translation>
    </message>
    <message>
        <source>Trail Length:</source>
        <translation>軌跡の長さ:</translation>
    </message>
    <message>
        <source>Ball size:</source>
        <translation>ボールサイズ:</translation>
    </message>
    <message>
        <source>Wavelength:</source>
        <translation>波長:</translation>
    </message>
    <message>
        <source>Complexity:</source>
        <translation>複雑さ:</translation>
    </message>
    <message>
        <source>Wave angle (deg):</source>
        <translation>波の角度 (度):</translation>
    </message>
    <message>
        <source>Ratio A:</source>
        <translation>比率 A:</translation>
    </message>
    <message>
        <source>Ratio B:</source>
        <translation>比率 B:</translation>
    </message>
    <message>
        <source>Seed count:</source>
        <translation>種の数:</translation>
    </message>
    <message>
        <source>Node count:</source>
        <translation>ノード数:</translation>
    </message>
    <message>
        <source>Symmetry:</source>
        <translation>対称性:</translation>
    </message>
    <message>
        <source>Pendulum count:</source>
        <translation>振り子の数:</translation>
    </message>
    <message>
        <source>Particle count:</source>
        <translation>粒子数:</translation>
    </message>
    <message>
        <source>Well count:</source>
        <translation>井戸の数:</translation>
    </message>
</context>
<context>
    <name>ArtNetAdaptorWindow</name>
    <message>
        <source>Art-Net</source>
        <translation>Art-Net</translation>
    </message>
    <message>
        <source>Halvora Node Name:</source>
        <translation>Halvora ノード名:</translation>
    </message>
    <message>
        <source>Halvora-</source>
        <translation>Halvora-</translation>
    </message>
    <message>
        <source>⟲</source>
        <translation>⟲</translation>
    </message>
    <message>
        <source>Network Adapter:</source>
        <translation>ネットワークアダプター:</translation>
    </message>
    <message>
        <source>Enable Art-Net</source>
        <translation>Art-Net を有効化</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>FPS:</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>保存して閉じる</translation>
    </message>
    <message>
        <source>Dynamic Channel Mode</source>
        <translation>ダイナミックチャンネルモード</translation>
    </message>
    <message>
        <source>512 Channel Mode</source>
        <translation>512 チャンネルモード</translation>
    </message>
    <message>
        <source>1024 Channel Mode</source>
        <translation>1024 チャンネルモード</translation>
    </message>
    <message>
        <source>2048 Channel Mode</source>
        <translation>2048 チャンネルモード</translation>
    </message>
    <message>
        <source>4096 Channel Mode</source>
        <translation>4096 チャンネルモード</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>チャンネルモード:</translation>
    </message>
</context>
<context>
    <name>ArtNetComponents</name>
    <message>
        <source>The recording of %1 whole shifting cycle(s) was cut short: %2. It holds %3 whole cycle(s).</source>
        <translation>切り替えサイクル %1 回分の録画が途中で終了しました: %2。完全なサイクルを %3 回分含んでいます。</translation>
    </message>
</context>
<context>
    <name>ArtNetController</name>
    <message>
        <source>%1 (not present)</source>
        <translation>%1（存在しません）</translation>
    </message>
    <message>
        <source>The adapter chosen for the show is not present. The output waits for it and takes it as soon as it is there.</source>
        <translation>ショー用に選んだアダプターが存在しません。出力はそれを待ち、現れ次第使用します。</translation>
    </message>
</context>
<context>
    <name>ArtNetRecordWindow</name>
    <message>
        <source>Channel Mode:</source>
        <translation>チャンネルモード:</translation>
    </message>
    <message>
        <source>GPS Sync Compatible Record (BALNO)</source>
        <translation>GPS 同期対応レコード (BALNO)</translation>
    </message>
    <message>
        <source>TOV6S Sync Compatible Record (Wired)</source>
        <translation>TOV6S 同期対応レコード (有線)</translation>
    </message>
    <message>
        <source>Dynamic Channel Mode</source>
        <translation>ダイナミックチャンネルモード</translation>
    </message>
    <message>
        <source>512 Channel Mode</source>
        <translation>512 チャンネルモード</translation>
    </message>
    <message>
        <source>1024 Channel Mode</source>
        <translation>1024 チャンネルモード</translation>
    </message>
    <message>
        <source>2048 Channel Mode</source>
        <translation>2048 チャンネルモード</translation>
    </message>
    <message>
        <source>4096 Channel Mode</source>
        <translation>4096 チャンネルモード</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>録画停止</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>録画開始</translation>
    </message>
    <message>
        <source>Record Art-Net</source>
        <translation>Art-Net を録画</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Save Location:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Select Record Location</source>
        <translation>録画の保存先を選択</translation>
    </message>
    <message>
        <source>Record Length:</source>
        <translation>録画の長さ:</translation>
    </message>
    <message>
        <source>Duration: 00:00:00.000</source>
        <translation>時間: 00:00:00.000</translation>
    </message>
    <message>
        <source>Size: 0 KB</source>
        <translation>サイズ: 0 KB</translation>
    </message>
    <message>
        <source>Frames: 0</source>
        <translation>フレーム: 0</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source> period(s)</source>
        <translation> 周期</translation>
    </message>
    <message>
        <source> frame(s)</source>
        <translation> フレーム</translation>
    </message>
    <message>
        <source>Frames: manual stop</source>
        <translation>フレーム: 手動停止</translation>
    </message>
    <message>
        <source>Frames: auto shift cycle</source>
        <translation>フレーム: 自動切替の1周</translation>
    </message>
    <message>
        <source>Loop detect  (~%1 frames)</source>
        <translation>ループ検出  (約 %1 フレーム)</translation>
    </message>
    <message>
        <source>Target: %1 frames  (%2)</source>
        <translation>目標: %1 フレーム  (%2)</translation>
    </message>
    <message>
        <source>Frames: %1  -  chaotic, stopped</source>
        <translation>フレーム: %1  -  非周期のため停止</translation>
    </message>
    <message>
        <source>Frames: %1  -  period %2/%3</source>
        <translation>フレーム: %1  -  周期 %2/%3</translation>
    </message>
    <message>
        <source>Frames: %1</source>
        <translation>フレーム: %1</translation>
    </message>
    <message>
        <source>Frames: %1 / %2</source>
        <translation>フレーム: %1 / %2</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>時間: %1</translation>
    </message>
    <message>
        <source>The animation did not repeat within %1 frames, so it is treated as chaotic (non-periodic) and the recording was stopped automatically.

%2 frames were written. Audio reactive animations never repeat; use Duration or Frame Count for them.</source>
        <translation>アニメーションが %1 フレーム以内に繰り返さなかったため、非周期 (カオス) とみなして録画を自動停止しました。

%2 フレームを書き込みました。オーディオ反応アニメーションは繰り返さないため、時間またはフレーム数で録画してください。</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Manual (Stop Button)</source>
        <translation>手動 (停止ボタン)</translation>
    </message>
    <message>
        <source>Duration (Seconds)</source>
        <translation>時間 (秒)</translation>
    </message>
    <message>
        <source>Period Count</source>
        <translation>周期数</translation>
    </message>
    <message>
        <source>Frame Count</source>
        <translation>フレーム数</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Please check file name and location.</source>
        <translation>ファイル名と保存先を確認してください。</translation>
    </message>
    <message>
        <source>The frame count could not be written into the header of these record files:
%1</source>
        <translation>次の録画ファイルのヘッダーにフレーム数を書き込めませんでした:
%1</translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>録画を停止しました</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>サイズ: %1</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Duration: records exactly seconds x FPS frames.
Period Count: records N seamless loops. Recording runs until
  the very first recorded frame is rendered again, then stops
  WITHOUT writing that repeated frame, so playback loops with
  no jump. Animations that never repeat (audio reactive,
  chaotic) stop automatically once the longest known period
  is exceeded.
  If Auto Shifting is active, records N full cycles
  (each screen plays one period, first to last).
Frame Count: records exactly N frames.</source>
        <translation>長さ: 秒数 x FPS のフレームを正確に記録します。
周期数: N 回の継ぎ目のないループを記録します。最初に記録した
  フレームが再びレンダリングされるまで記録を続け、その繰り返し
  フレームを書き込まずに停止するため、再生はジャンプなしで
  ループします。繰り返さないアニメーション (オーディオ連動、
  カオス的なもの) は、既知の最長周期を超えた時点で自動的に
  停止します。
  オートシフトが有効な場合は N 回の完全なサイクルを記録します
  (各スクリーンが最初から最後まで 1 周期ずつ再生)。
フレーム数: 正確に N フレームを記録します。</translation>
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
        <translation>ダイナミック: 各ユニバースを実際に使用している
  最も高いチャンネルまで記録します。
512 / 1024 / 2048 / 4096: 各ユニバースをちょうど
  その長さで記録します。長いデータは切り詰め、
  短いデータはゼロで埋め、パケットの長さフィールドも
  それに合わせて設定します。

これは録画にのみ適用されます。送出には
  Art-Net ウィンドウに専用の設定があります。</translation>
    </message>
    <message>
        <source>BALNO: the devices synchronize themselves over GPS.

The recording is split into one file per group and every
  file starts with the GPS-Sync metadata block. The target
  FPS written into that block is your current FPS setting.

TOV6S units are synchronized over the cable, not over GPS;
  for them use the TOV6S box below.</source>
        <translation>BALNO: デバイスは GPS で自ら同期します。

録画はグループごとに 1 ファイルに分割され、各ファイルは
  GPS-Sync メタデータブロックで始まります。このブロックに
  書き込まれる目標 FPS は、現在の FPS 設定です。

TOV6S ユニットは GPS ではなくケーブルで同期します。
  TOV6S には下の TOV6S チェックボックスを使用してください。</translation>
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
        <translation>TOV6S: デバイスは GPS ではなくケーブルで
  同期します。

録画は GPS の場合と同じくグループごとに 1 ファイルに
  分割されます。録画の仕組みは同じです。

唯一の違いはメタデータに書き込まれる目標 FPS です:
  FPS 設定ではなく、パッチで最も負荷の高いユニバースに
  推奨される FPS を書き込み、ケーブル同期されたすべての
  TOV6S が同じペースで動作するようにします。
  FPS 設定自体は変更しません。</translation>
    </message>
    <message>
        <source>This feature will only customize the recorded package for GPS-synchronized BALNO devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file. Do you approve?</source>
        <translation>この機能は、GPS 同期の BALNO デバイス専用に録画パッケージを調整します。他の機器や用途向けに購入したデバイスでは再生できません。各グループは個別の録画ファイルに分割されます。よろしいですか?</translation>
    </message>
    <message>
        <source>No driven channel was found in the patch, so the recording will keep your current %1 FPS setting.</source>
        <translation>パッチに駆動チャンネルが見つからないため、録画は現在の %1 FPS 設定のままになります。</translation>
    </message>
    <message>
        <source>The target FPS written into the recording will be %1 (recommended for the heaviest universe of the patch), not your current %2 FPS setting. Your FPS setting is not changed.</source>
        <translation>録画に書き込まれる目標 FPS は、現在の %2 FPS 設定ではなく %1 です (パッチで最も負荷の高いユニバースに推奨される値)。FPS 設定自体は変更されません。</translation>
    </message>
    <message>
        <source>This feature will only customize the recorded package for cable-synchronized TOV6S devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file.

%1

Do you approve?</source>
        <translation>この機能は、ケーブル同期の TOV6S 機器向けにのみ録画パッケージを調整します。他の機器や用途向けに購入された機器では再生できません。各グループは個別の録画ファイルに分けられます。

%1

承認しますか?</translation>
    </message>
    <message>
        <source>Record File Exists</source>
        <translation>録画ファイルが既にあります</translation>
    </message>
    <message>
        <source>A recording with this name exists already. A new recording is added to the end of it.</source>
        <translation>この名前の録画は既にあります。新しい録画はその末尾に追加されます。</translation>
    </message>
    <message>
        <source>Recordings with this name exist already. A new recording is added to the end of each of these files.</source>
        <translation>この名前の録画は既にあります。新しい録画はこれらの各ファイルの末尾に追加されます。</translation>
    </message>
    <message>
        <source>Add to the end, or cancel and choose another file name.</source>
        <translation>末尾に追加するか、キャンセルして別のファイル名を選んでください。</translation>
    </message>
    <message>
        <source>Add to the End</source>
        <translation>末尾に追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>No whole frame was recorded before.</source>
        <translation>それまでに録画した完全なフレームはありません。</translation>
    </message>
    <message>
        <source>The one whole frame recorded before is kept.</source>
        <translation>それまでに録画した完全なフレーム 1 個は保持されます。</translation>
    </message>
    <message>
        <source>The %1 whole frames recorded before are kept.</source>
        <translation>それまでに録画した完全なフレーム %1 個は保持されます。</translation>
    </message>
    <message>
        <source>The recording stopped early because a record file could not be written.</source>
        <translation>録画ファイルに書き込めなかったため、録画が途中で停止しました。</translation>
    </message>
    <message>
        <source>%1 packet(s), %2 bytes a frame</source>
        <translation>%1 パケット、1 フレームあたり %2 バイト</translation>
    </message>
    <message>
        <source>%1 at %2 frames per second</source>
        <translation>%1、毎秒 %2 フレーム</translation>
    </message>
    <message>
        <source>Nothing was recorded: the patch sends no channel, so there was nothing to write and no record file was made.</source>
        <translation>何も録画されませんでした。パッチがチャンネルを送信していないため書き込むものがなく、録画ファイルは作成されませんでした。</translation>
    </message>
    <message>
        <source>The output now sends packets of the same sizes to other universes.</source>
        <translation>出力は現在、同じサイズのパケットを別のユニバースに送信しています。</translation>
    </message>
    <message>
        <source>The recording began with %1; the output now sends %2.</source>
        <translation>録画開始時は %1 でしたが、出力は現在 %2 を送信しています。</translation>
    </message>
    <message>
        <source>The recording stopped because the output changed while it ran (another patch, other universes or another channel mode); a record file holds one layout only.</source>
        <translation>録画中に出力が変わったため (別のパッチ、別のユニバース、または別のチャンネルモード)、録画を停止しました。録画ファイルに含められるレイアウトは 1 つだけです。</translation>
    </message>
    <message>
        <source>The file holds no recording of this kind.</source>
        <translation>このファイルにはこの種類の録画が含まれていません。</translation>
    </message>
    <message>
        <source>The earlier take has packets of the same sizes for other universes.</source>
        <translation>以前のテイクには、別のユニバース向けの同じサイズのパケットが含まれています。</translation>
    </message>
    <message>
        <source>Earlier take: %1. This recording: %2.</source>
        <translation>以前のテイク: %1。今回の録画: %2。</translation>
    </message>
    <message>
        <source>The recording was not added to the end of the earlier take: that take has another layout (another patch, frame rate or channel mode), so the file would play misaligned. Nothing was written; record under another file name.</source>
        <translation>以前のテイクの末尾に録画を追加しませんでした。そのテイクはレイアウトが異なるため (別のパッチ、フレームレート、またはチャンネルモード)、ファイルの再生がずれてしまいます。何も書き込まれていません。別のファイル名で録画してください。</translation>
    </message>
    <message>
        <source>The recording was stopped, but the frame being recorded did not finish within %1 seconds. The frame count leaves that frame out; the record file may still receive it.</source>
        <translation>録画を停止しましたが、録画中のフレームが %1 秒以内に完了しませんでした。フレーム数にはそのフレームが含まれていません。録画ファイルには後から書き込まれる可能性があります。</translation>
    </message>
    <message>
        <source>Nothing is sent while the output is held, and a recording never skips time. Start a new recording once the output runs again.</source>
        <translation>出力の停止中は何も送信されず、録画は時間を飛ばしません。出力が再開したら、新しい録画を開始してください。</translation>
    </message>
    <message>
        <source>The recording stopped because "%1" holds the output.</source>
        <translation>「%1」が出力を停止するため、録画を停止しました。</translation>
    </message>
    <message>
        <source>animation_record</source>
        <comment>the proposed file name of a recording</comment>
        <translation>アニメーション記録</translation>
    </message>
    <message>
        <source>In the file: %1 frames</source>
        <translation>ファイル内: %1 フレーム</translation>
    </message>
    <message>
        <source>In the files: %1 to %2 frames</source>
        <translation>ファイル内: %1～%2 フレーム</translation>
    </message>
    <message>
        <source>Nothing was recorded: no frame of the output reached the recording while it ran (the output is held while the patch editor is open), so nothing was written.</source>
        <translation>何も録画されませんでした。録画中に出力のフレームが一つも届きませんでした (パッチエディターを開いている間は出力が止まります)。そのため何も書き込まれていません。</translation>
    </message>
    <message>
        <source>Art-Net output is off: the frames are recorded into the file but not sent to the devices.</source>
        <translation>Art-Net 出力がオフです。フレームはファイルに録画されますが、デバイスには送信されません。</translation>
    </message>
    <message>
        <source>The recording began at %1 frames per second; the output now runs at %2.</source>
        <translation>収録は毎秒 %1 フレームで始まりました。出力は現在毎秒 %2 フレームです。</translation>
    </message>
    <message>
        <source>The recording stopped because the output frame rate changed while it ran; a record file holds one frame rate only, or every player would play a part of it at the wrong speed.</source>
        <translation>収録中に出力のフレームレートが変わったため、収録を停止しました。収録ファイルが持てるフレームレートは一つだけです。そうでないと、どのプレーヤーでも一部が誤った速度で再生されます。</translation>
    </message>
    <message>
        <source>"Period Count" needs a patch with a single group: this patch has %1 groups, and recording by periods would break the synchronisation between them. Record by duration or frame count, or use a patch with one group.</source>
        <translation>「周期数」は グループが一つだけのパッチで使えます。このパッチには %1 個のグループがあり、周期単位の収録ではグループ間の同期が崩れます。時間またはフレーム数で収録するか、グループが一つのパッチを使ってください。</translation>
    </message>
    <message>
        <source>Recorded but not sent, the node does not answer: %1.</source>
        <translation>記録されましたが送信されていません (ノードが応答しません): %1。</translation>
    </message>
    <message>
        <source>The last recording holds universes that were not sent, their node did not answer: %1.</source>
        <translation>前回の記録には送信されなかったユニバースが含まれます (ノードが応答しませんでした): %1。</translation>
    </message>
    <message>
        <source>Nothing was sent or recorded while the program could not run, and a recording never skips time. Start a new recording to go on.</source>
        <translation>プログラムが動作できなかった間は何も送信・録画されておらず、録画は時間を飛ばしません。続けるには新しい録画を開始してください。</translation>
    </message>
    <message>
        <source>The computer was paused for %1 s (suspended, or the program was stopped or too busy to run); the take ends here.</source>
        <translation>コンピューターが %1 秒間停止していました（スリープ、またはプログラムが停止していたか、処理が追いつきませんでした）。このテイクはここで終わります。</translation>
    </message>
    <message>
        <source>Part of this recording was not sent, the node did not answer for a while; it answers again: %1.</source>
        <translation>この録画の一部は送信されませんでした。ノードがしばらく応答しませんでしたが、再び応答しています: %1。</translation>
    </message>
</context>
<context>
    <name>AudioReactionWindow</name>
    <message>
        <source>AudioReactionWindow</source>
        <translation>AudioReactionWindow</translation>
    </message>
    <message>
        <source>Low Freq. Int.</source>
        <translation>低域強度</translation>
    </message>
    <message>
        <source>Mid Freq. Int.</source>
        <translation>中域強度</translation>
    </message>
    <message>
        <source>High Freq. Int.</source>
        <translation>高域強度</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>AutoShiftDialog</name>
    <message>
        <source>Auto Scene Shifting</source>
        <translation>シーンの自動切り替え</translation>
    </message>
    <message>
        <source>Enable Auto Shifting</source>
        <translation>自動切り替えを有効化</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>タイミング</translation>
    </message>
    <message>
        <source>Wait time per block:</source>
        <translation>ブロックごとの待機時間:</translation>
    </message>
    <message>
        <source>Wait on Empty Screens</source>
        <translation>空の画面で待機</translation>
    </message>
    <message>
        <source>Transition Effect</source>
        <translation>トランジション効果</translation>
    </message>
    <message>
        <source>Random Transition</source>
        <translation>ランダムトランジション</translation>
    </message>
    <message>
        <source>Apply a randomly selected transition effect on every shift</source>
        <translation>切り替えのたびにランダムに選んだトランジション効果を適用</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>周期</translation>
    </message>
    <message>
        <source>Periods: each screen plays its animation for N periods before shifting</source>
        <translation>周期: 各画面は切り替わる前にアニメーションを N 周期再生します</translation>
    </message>
    <message>
        <source> period(s)</source>
        <translation> 周期</translation>
    </message>
    <message>
        <source>"Periods" needs a patch with a single group: this patch has %1 groups, and waiting by periods would break the synchronisation between them. Wait in seconds, or use a patch with one group.</source>
        <translation>「周期」は グループが一つだけのパッチで使えます。このパッチには %1 個のグループがあり、周期単位で待つとグループ間の同期が崩れます。秒単位で待つか、グループが一つのパッチを使ってください。</translation>
    </message>
</context>
<context>
    <name>BackgroundAudioWidget</name>
    <message>
        <source>Background MP3 (optional)</source>
        <translation>BGM 用 MP3 (任意)</translation>
    </message>
    <message>
        <source>No background music</source>
        <translation>BGM なし</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>再生 / 一時停止</translation>
    </message>
    <message>
        <source>Select background music</source>
        <translation>BGM を選択</translation>
    </message>
    <message>
        <source>MP3 audio (*.mp3)</source>
        <translation>MP3 オーディオ (*.mp3)</translation>
    </message>
</context>
<context>
    <name>BlockEffects</name>
    <message>
        <source>Blur</source>
        <translation>ブラー</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>チェッカーボード</translation>
    </message>
    <message>
        <source>Circle Expand</source>
        <translation>サークル展開</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>クロスフェード</translation>
    </message>
    <message>
        <source>Diamond Wipe</source>
        <translation>ダイヤモンドワイプ</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>ディゾルブ</translation>
    </message>
    <message>
        <source>Horizontal Strips</source>
        <translation>水平ストライプ</translation>
    </message>
    <message>
        <source>Page Curl</source>
        <translation>ページカール</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>ピクセレート</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>スライド</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>スピン</translation>
    </message>
    <message>
        <source>Swirl</source>
        <translation>スワール</translation>
    </message>
</context>
<context>
    <name>CaptureScratch</name>
    <message>
        <source>The capture could not be kept in full for saving: %1</source>
        <translation>保存用にキャプチャを完全に保持できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>ColorTargets</name>
    <message>
        <source>Background Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Ball Color</source>
        <translation>ボールの色</translation>
    </message>
    <message>
        <source>Bubble Color</source>
        <translation>泡の色</translation>
    </message>
    <message>
        <source>Pulse Color</source>
        <translation>パルスの色</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>ベース色</translation>
    </message>
    <message>
        <source>Dyn. Hot</source>
        <translation>動的・暖</translation>
    </message>
    <message>
        <source>Dyn. Mid</source>
        <translation>動的・中</translation>
    </message>
    <message>
        <source>Dyn. Cool</source>
        <translation>動的・寒</translation>
    </message>
    <message>
        <source>Breath Color</source>
        <translation>呼吸の色</translation>
    </message>
    <message>
        <source>Background 1</source>
        <translation>背景 1</translation>
    </message>
    <message>
        <source>Background 2</source>
        <translation>背景 2</translation>
    </message>
    <message>
        <source>Star Color (Near)</source>
        <translation>星の色 (近)</translation>
    </message>
    <message>
        <source>Star Color (Far)</source>
        <translation>星の色 (遠)</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>線の色</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Cloud Color</source>
        <translation>雲の色</translation>
    </message>
    <message>
        <source>Lines Color</source>
        <translation>線の色</translation>
    </message>
    <message>
        <source>Theme Color 1</source>
        <translation>テーマ色 1</translation>
    </message>
    <message>
        <source>Theme Color 2</source>
        <translation>テーマ色 2</translation>
    </message>
    <message>
        <source>Blend Start</source>
        <translation>ブレンド開始</translation>
    </message>
    <message>
        <source>Blend End</source>
        <translation>ブレンド終了</translation>
    </message>
    <message>
        <source>Gradient Color</source>
        <translation>グラデーション色</translation>
    </message>
    <message>
        <source>Palette Color 1</source>
        <translation>パレット色 1</translation>
    </message>
    <message>
        <source>Palette Color 2</source>
        <translation>パレット色 2</translation>
    </message>
    <message>
        <source>Neon Edge</source>
        <translation>ネオンの縁</translation>
    </message>
    <message>
        <source>Neon Center</source>
        <translation>ネオン中心</translation>
    </message>
    <message>
        <source>Particle</source>
        <translation>粒子</translation>
    </message>
    <message>
        <source>Star Color</source>
        <translation>星の色</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>色 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>色 2</translation>
    </message>
    <message>
        <source>Color 3</source>
        <translation>色 3</translation>
    </message>
    <message>
        <source>Color 4</source>
        <translation>色 4</translation>
    </message>
    <message>
        <source>Wave Color</source>
        <translation>波の色</translation>
    </message>
    <message>
        <source>Crystal Color</source>
        <translation>結晶の色</translation>
    </message>
    <message>
        <source>Start Color</source>
        <translation>開始色</translation>
    </message>
    <message>
        <source>End Color</source>
        <translation>終了色</translation>
    </message>
    <message>
        <source>Rain Color</source>
        <translation>雨の色</translation>
    </message>
    <message>
        <source>Color </source>
        <translation>色 </translation>
    </message>
    <message>
        <source>Fixed Spiral Color</source>
        <translation>渦の固定色</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Left Edge</source>
        <translation>左端</translation>
    </message>
    <message>
        <source>Right Edge</source>
        <translation>右端</translation>
    </message>
    <message>
        <source>Line Color </source>
        <translation>線の色 </translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字色</translation>
    </message>
    <message>
        <source>Beam Color 1</source>
        <translation>ビームの色 1</translation>
    </message>
    <message>
        <source>Beam Color 2</source>
        <translation>ビームの色 2</translation>
    </message>
    <message>
        <source>Fixed Star Color</source>
        <translation>星の固定色</translation>
    </message>
    <message>
        <source>Dynamic Color (Near)</source>
        <translation>動的な色 (近)</translation>
    </message>
    <message>
        <source>Dynamic Color (Far)</source>
        <translation>動的な色 (遠)</translation>
    </message>
    <message>
        <source>Firework Color</source>
        <translation>花火の色</translation>
    </message>
    <message>
        <source>Background Color 1</source>
        <translation>背景色 1</translation>
    </message>
    <message>
        <source>Background Color 2</source>
        <translation>背景色 2</translation>
    </message>
    <message>
        <source>Line Color (Bright)</source>
        <translation>線の色 (明)</translation>
    </message>
    <message>
        <source>Line Color (Dark)</source>
        <translation>線の色 (暗)</translation>
    </message>
    <message>
        <source>Cell Color (Bright)</source>
        <translation>セルの色 (明)</translation>
    </message>
    <message>
        <source>Cell Color (Dark)</source>
        <translation>セルの色 (暗)</translation>
    </message>
    <message>
        <source>Cloud Center</source>
        <translation>雲の中心</translation>
    </message>
    <message>
        <source>Cloud Edge</source>
        <translation>雲の縁</translation>
    </message>
    <message>
        <source>Cell Color 1</source>
        <translation>セルの色 1</translation>
    </message>
    <message>
        <source>Cell Color 2</source>
        <translation>セルの色 2</translation>
    </message>
    <message>
        <source>Rectangle Color</source>
        <translation>四角形の色</translation>
    </message>
    <message>
        <source>Circle Color</source>
        <translation>円の色</translation>
    </message>
    <message>
        <source>Left Color</source>
        <translation>左の色</translation>
    </message>
    <message>
        <source>Right Color</source>
        <translation>右の色</translation>
    </message>
    <message>
        <source>Pie Color 1</source>
        <translation>扇形の色 1</translation>
    </message>
    <message>
        <source>Pie Color 2</source>
        <translation>扇形の色 2</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>塗りの色</translation>
    </message>
    <message>
        <source>Initial BG</source>
        <translation>初期背景</translation>
    </message>
    <message>
        <source>Palette Color </source>
        <translation>パレット色 </translation>
    </message>
    <message>
        <source>Square Color</source>
        <translation>四角の色</translation>
    </message>
    <message>
        <source>Swing Color</source>
        <translation>スイングの色</translation>
    </message>
    <message>
        <source>Object Color</source>
        <translation>オブジェクトの色</translation>
    </message>
    <message>
        <source>Base Wipe Color</source>
        <translation>ワイプのベース色</translation>
    </message>
    <message>
        <source>Layer %1 Color</source>
        <translation>レイヤー %1 の色</translation>
    </message>
    <message>
        <source>Primary Color</source>
        <translation>メインカラー</translation>
    </message>
    <message>
        <source>Secondary Color</source>
        <translation>サブカラー</translation>
    </message>
    <message>
        <source>Color Filter</source>
        <translation>カラーフィルター</translation>
    </message>
    <message>
        <source>Back Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Dark Color</source>
        <translation>暗い色</translation>
    </message>
    <message>
        <source>Bright Color</source>
        <translation>明るい色</translation>
    </message>
    <message>
        <source>Edge Color</source>
        <translation>縁の色</translation>
    </message>
    <message>
        <source>Cell Color</source>
        <translation>セルの色</translation>
    </message>
    <message>
        <source>Iris Color</source>
        <translation>虹彩の色</translation>
    </message>
    <message>
        <source>Pupil Color</source>
        <translation>瞳孔の色</translation>
    </message>
    <message>
        <source>Rim Color</source>
        <translation>リムの色</translation>
    </message>
    <message>
        <source>Sky Top</source>
        <translation>空・上</translation>
    </message>
    <message>
        <source>Sky Bottom</source>
        <translation>空・下</translation>
    </message>
    <message>
        <source>Target Color</source>
        <translation>目標色</translation>
    </message>
    <message>
        <source>Arm Outer Color</source>
        <translation>腕の外側の色</translation>
    </message>
    <message>
        <source>Fixed Color</source>
        <translation>固定色</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>ノードの色</translation>
    </message>
    <message>
        <source>Connection Color</source>
        <translation>接続の色</translation>
    </message>
    <message>
        <source>Center Color</source>
        <translation>中心の色</translation>
    </message>
    <message>
        <source>Outer Color</source>
        <translation>外側の色</translation>
    </message>
    <message>
        <source>Grid Color</source>
        <translation>グリッドの色</translation>
    </message>
    <message>
        <source>Sun Color</source>
        <translation>太陽の色</translation>
    </message>
    <message>
        <source>Blob Color</source>
        <translation>ブロブの色</translation>
    </message>
    <message>
        <source>Core Color</source>
        <translation>コアの色</translation>
    </message>
    <message>
        <source>Hex Color</source>
        <translation>六角形の色</translation>
    </message>
    <message>
        <source>Snow Color</source>
        <translation>雪の色</translation>
    </message>
    <message>
        <source>Peak Color</source>
        <translation>ピークの色</translation>
    </message>
    <message>
        <source>Valley Color</source>
        <translation>谷の色</translation>
    </message>
    <message>
        <source>Accretion Disk</source>
        <translation>降着円盤</translation>
    </message>
    <message>
        <source>Particle Color</source>
        <translation>粒子の色</translation>
    </message>
    <message>
        <source>Synapse Color</source>
        <translation>シナプスの色</translation>
    </message>
    <message>
        <source>Signal Color</source>
        <translation>信号の色</translation>
    </message>
    <message>
        <source>Cold Color</source>
        <translation>寒色</translation>
    </message>
    <message>
        <source>Hot Color</source>
        <translation>暖色</translation>
    </message>
    <message>
        <source>Glitch Color</source>
        <translation>グリッチの色</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>下の色</translation>
    </message>
    <message>
        <source>Mid Color</source>
        <translation>中間色</translation>
    </message>
    <message>
        <source>Top Color</source>
        <translation>上の色</translation>
    </message>
</context>
<context>
    <name>ColorWipeSettingsWindow</name>
    <message>
        <source>Left to Right</source>
        <translation>左から右</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>右から左</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>上から下</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>下から上</translation>
    </message>
    <message>
        <source>Top-Left to Bot-Right</source>
        <translation>左上から右下</translation>
    </message>
    <message>
        <source>Bot-Right to Top-Left</source>
        <translation>右下から左上</translation>
    </message>
    <message>
        <source>Top-Right to Bot-Left</source>
        <translation>右上から左下</translation>
    </message>
    <message>
        <source>Bot-Left to Top-Right</source>
        <translation>左下から右上</translation>
    </message>
    <message>
        <source>TL to BR</source>
        <translation>左上→右下</translation>
    </message>
    <message>
        <source>BR to TL</source>
        <translation>右下→左上</translation>
    </message>
    <message>
        <source>TR to BL</source>
        <translation>右上→左下</translation>
    </message>
    <message>
        <source>BL to TR</source>
        <translation>左下→右上</translation>
    </message>
</context>
<context>
    <name>CopyProgress</name>
    <message>
        <source>Saving the Project</source>
        <translation>プロジェクトを保存しています</translation>
    </message>
    <message>
        <source>Copying the project's files into %1</source>
        <translation>プロジェクトのファイルを %1 にコピーしています</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 of %2 MB</source>
        <translation>%1 / %2 MB</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています…</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>CorvaneWindow</name>
    <message>
        <source>Corvane Window</source>
        <translation>Corvane ウィンドウ</translation>
    </message>
    <message>
        <source>Corvane Settings</source>
        <translation>Corvane 設定</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Target Group</source>
        <translation>対象グループ</translation>
    </message>
    <message>
        <source>Target IP</source>
        <translation>送信先 IP</translation>
    </message>
    <message>
        <source>Target IP:</source>
        <translation>送信先 IP:</translation>
    </message>
    <message>
        <source>BroadCast</source>
        <translation>ブロードキャスト</translation>
    </message>
    <message>
        <source>Manual IP</source>
        <translation>手動 IP</translation>
    </message>
    <message>
        <source>-----------------</source>
        <translation>-----------------</translation>
    </message>
    <message>
        <source>Manual IP:</source>
        <translation>手動 IP:</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>Single Addition</source>
        <translation>単体追加</translation>
    </message>
    <message>
        <source>Multiple Addition</source>
        <translation>一括追加</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>ユニバース</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>サブネット</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>ネット</translation>
    </message>
    <message>
        <source>Multiple Universe</source>
        <translation>複数ユニバース</translation>
    </message>
    <message>
        <source>Universe Start Address</source>
        <translation>開始ユニバース</translation>
    </message>
    <message>
        <source>Universe End Address</source>
        <translation>終了ユニバース</translation>
    </message>
    <message>
        <source>Add and Close</source>
        <translation>追加して閉じる</translation>
    </message>
    <message>
        <source>Single Universe</source>
        <translation>単一ユニバース</translation>
    </message>
    <message>
        <source>SubNet</source>
        <translation>サブネット</translation>
    </message>
    <message>
        <source>Port No</source>
        <translation>ポート番号</translation>
    </message>
    <message>
        <source>By Universe</source>
        <translation>ユニバース指定</translation>
    </message>
    <message>
        <source>By Port No</source>
        <translation>ポート番号指定</translation>
    </message>
    <message>
        <source>Start Port No</source>
        <translation>開始ポート番号</translation>
    </message>
    <message>
        <source>End Port No</source>
        <translation>終了ポート番号</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Please select a valid group.</source>
        <translation>有効なグループを選択してください。</translation>
    </message>
    <message>
        <source>Invalid IP Address format.</source>
        <translation>IP アドレスの形式が正しくありません。</translation>
    </message>
    <message>
        <source>Start address cannot be greater than end address.</source>
        <translation>開始アドレスは終了アドレスより大きくできません。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>You are about to add %1 Corvanes.
This might take a moment. Continue?</source>
        <translation>%1 個の Corvane を追加します。
しばらく時間がかかる場合があります。続行しますか?</translation>
    </message>
    <message>
        <source>Group "%1" already has a Corvane sending to %2 at port %3.
Add another one at the same address?</source>
        <translation>グループ「%1」には %2 のポート %3 に送信する Corvane がすでにあります。
同じアドレスにもう 1 つ追加しますか?</translation>
    </message>
    <message>
        <source>Group "%1" already sends to %2 at %3 of these port addresses (the first: port %4).
Add them all the same?</source>
        <translation>グループ「%1」はこれらのポートアドレスのうち %3 個ですでに %2 に送信しています (最初: ポート %4)。
それでもすべて追加しますか?</translation>
    </message>
    <message>
        <source>Corvane Already Added</source>
        <translation>Corvane は追加済みです</translation>
    </message>
</context>
<context>
    <name>DeviceManagerWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>デバイス一覧</translation>
    </message>
    <message>
        <source>Search device name or IP...</source>
        <translation>デバイス名または IP を検索…</translation>
    </message>
    <message>
        <source>Sort by IP</source>
        <translation>IP で並べ替え</translation>
    </message>
    <message>
        <source>Sort by Universe</source>
        <translation>ユニバースで並べ替え</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>512</source>
        <translation>512</translation>
    </message>
    <message>
        <source>1024</source>
        <translation>1024</translation>
    </message>
    <message>
        <source>2048</source>
        <translation>2048</translation>
    </message>
    <message>
        <source>4096</source>
        <translation>4096</translation>
    </message>
    <message>
        <source>Custom Channel</source>
        <translation>カスタムチャンネル数</translation>
    </message>
    <message>
        <source>Set All Devices Length:</source>
        <translation>全デバイスの長さ:</translation>
    </message>
    <message>
        <source>Added Devices</source>
        <translation>追加済みデバイス</translation>
    </message>
    <message>
        <source>Add New Device</source>
        <translation>新しいデバイスを追加</translation>
    </message>
    <message>
        <source>Art-Net</source>
        <translation>Art-Net</translation>
    </message>
    <message>
        <source>⟲</source>
        <translation>⟲</translation>
    </message>
    <message>
        <source>Network Adapter:</source>
        <translation>ネットワークアダプター:</translation>
    </message>
    <message>
        <source>Address Counting</source>
        <translation>アドレスカウント</translation>
    </message>
    <message>
        <source>Simple Color</source>
        <translation>単色</translation>
    </message>
    <message>
        <source>Test Type:</source>
        <translation>テスト種別:</translation>
    </message>
    <message>
        <source>First</source>
        <translation>最初</translation>
    </message>
    <message>
        <source>End</source>
        <translation>最後</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>500</source>
        <translation>500</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Counting Now...</source>
        <translation>カウント中…</translation>
    </message>
    <message>
        <source>000.000.000.000</source>
        <translation>000.000.000.000</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Cold White</source>
        <translation>寒色白</translation>
    </message>
    <message>
        <source>Warm White</source>
        <translation>暖色白</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>チャンネル数</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Universe </source>
        <translation>ユニバース </translation>
    </message>
    <message>
        <source>0x</source>
        <translation>0x</translation>
    </message>
    <message>
        <source>Bind Index</source>
        <translation>バインド番号</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Enable Art-Net</source>
        <translation>Art-Net を有効化</translation>
    </message>
    <message>
        <source>Enable Test Mode</source>
        <translation>テストモードを有効化</translation>
    </message>
    <message>
        <source>Color Channel</source>
        <translation>カラーチャンネル</translation>
    </message>
    <message>
        <source>Select Length</source>
        <translation>長さを選択</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>ユニバース</translation>
    </message>
    <message>
        <source>Enter Channel Length (1-4096):</source>
        <translation>チャンネル数を入力 (1-4096):</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>I/O</source>
        <translation>入出力</translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation>チャンネルモード</translation>
    </message>
    <message>
        <source>Ch Length</source>
        <translation>ch 数</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source> Ch</source>
        <translation> ch</translation>
    </message>
    <message>
        <source>Test Mode</source>
        <translation>テストモード</translation>
    </message>
    <message>
        <source>No device is selected.

Test broadcast only sends data to devices whose 'State' checkbox is ticked in the device table. Tick the devices you want to test (or use 'Select All'), then enable Test Mode again.</source>
        <translation>デバイスが選択されていません。

テスト送信は、デバイス表で「状態」にチェックが入っているデバイスにのみデータを送ります。テストするデバイスにチェックを入れ (または「すべて選択」を使い)、もう一度テストモードを有効にしてください。</translation>
    </message>
    <message>
        <source>Device Manager</source>
        <translation>デバイスマネージャー</translation>
    </message>
    <message>
        <source>%1  -  TEST MODE: %2 / %3 device(s) selected%4</source>
        <translation>%1  -  テストモード: %2 / %3 台選択%4</translation>
    </message>
    <message>
        <source>  -  NO OUTPUT</source>
        <translation>  -  出力なし</translation>
    </message>
    <message>
        <source>Device Is Not Enabled</source>
        <translation>デバイスが有効ではありません</translation>
    </message>
    <message>
        <source>This device is not enabled</source>
        <translation>このデバイスは有効ではありません</translation>
    </message>
    <message>
        <source>Address counting only runs on enabled devices. Enable the device in the list first, then start counting.</source>
        <translation>アドレスカウントは有効なデバイスでのみ動作します。先にリストでデバイスを有効にしてから、カウントを開始してください。</translation>
    </message>
    <message>
        <source>Test Mode Is Off</source>
        <translation>テストモードがオフです</translation>
    </message>
    <message>
        <source>Enable Test Mode first</source>
        <translation>先にテストモードを有効にしてください</translation>
    </message>
    <message>
        <source>Address counting sends to the devices only while test mode is on. Tick 'Enable Test Mode', then start counting.</source>
        <translation>アドレスカウントはテストモードがオンの間だけデバイスに送信します。「テストモードを有効化」にチェックを入れてから、カウントを開始してください。</translation>
    </message>
    <message>
        <source>Art-Net Output Is Off</source>
        <translation>Art-Net 出力がオフです</translation>
    </message>
    <message>
        <source>Enable Art-Net first</source>
        <translation>先に Art-Net を有効にしてください</translation>
    </message>
    <message>
        <source>Test frames go out only while Art-Net output is on. Tick 'Enable Art-Net', then start counting.</source>
        <translation>テストフレームは Art-Net 出力がオンの間だけ送信されます。「Art-Net を有効化」にチェックを入れてから、カウントを開始してください。</translation>
    </message>
    <message>
        <source>No Device Selected</source>
        <translation>デバイスが選択されていません</translation>
    </message>
    <message>
        <source>Select a device in the list first</source>
        <translation>先にリストでデバイスを選択してください</translation>
    </message>
    <message>
        <source>Address counting starts at the device selected in the list. Click an enabled device's row, then start counting.</source>
        <translation>アドレスカウントはリストで選択したデバイスから始まります。有効なデバイスの行をクリックしてから、カウントを開始してください。</translation>
    </message>
    <message>
        <source>%1 (reports %2)</source>
        <translation>%1（%2 と申告）</translation>
    </message>
    <message>
        <source>%1 (no data)</source>
        <translation>%1（データなし）</translation>
    </message>
    <message>
        <source>Not Counting</source>
        <translation>停止中</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>Custom Channel</source>
        <translation>カスタムチャンネル数</translation>
    </message>
    <message>
        <source>Are you sure you want to set ALL devices to '%1' (%2 Ch) mode?</source>
        <translation>本当にすべてのデバイスを「%1」(%2 ch) モードにしますか?</translation>
    </message>
    <message>
        <source>Universal Update</source>
        <translation>一括変更</translation>
    </message>
</context>
<context>
    <name>DistributeSpacingDialog</name>
    <message>
        <source>Distribute Horizontally</source>
        <translation>水平方向に均等配置</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>垂直方向に均等配置</translation>
    </message>
    <message>
        <source>Spacing between items:</source>
        <translation>項目間の間隔:</translation>
    </message>
</context>
<context>
    <name>EnhancementWindow</name>
    <message>
        <source>EnhancementWindow</source>
        <translation>EnhancementWindow</translation>
    </message>
    <message>
        <source>Cont.</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bright.</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
</context>
<context>
    <name>FeedBackWindow</name>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
</context>
<context>
    <name>FfmpegPipeEncoder</name>
    <message>
        <source>The video encoder (ffmpeg) could not be started:
%1</source>
        <translation>ビデオエンコーダー (ffmpeg) を起動できませんでした:
%1</translation>
    </message>
    <message>
        <source>ffmpeg closed unexpectedly.</source>
        <translation>ffmpeg が予期せず終了しました。</translation>
    </message>
    <message>
        <source>A frame could not be written to ffmpeg.
%1</source>
        <translation>フレームを ffmpeg に書き込めませんでした。
%1</translation>
    </message>
    <message>
        <source>ffmpeg is not accepting frames.
%1</source>
        <translation>ffmpeg がフレームを受け付けません。
%1</translation>
    </message>
    <message>
        <source>The encoder is not open.</source>
        <translation>エンコーダーが開かれていません。</translation>
    </message>
    <message>
        <source>The temporary file could not be moved:
%1</source>
        <translation>一時ファイルを移動できませんでした:
%1</translation>
    </message>
    <message>
        <source>ffmpeg timed out.</source>
        <translation>ffmpeg がタイムアウトしました。</translation>
    </message>
    <message>
        <source>Could not open the file for writing:
%1
%2</source>
        <translation>書き込み用にファイルを開けませんでした:
%1
%2</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>The file changed while it was being copied: %1</source>
        <translation>コピー中にファイルが変更されました: %1</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>File: %1</source>
        <translation>ファイル: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>理由: %1</translation>
    </message>
</context>
<context>
    <name>FixtureLayout2DView</name>
    <message>
        <source>No layout</source>
        <translation>レイアウトなし</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>円弧</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>長方形</translation>
    </message>
</context>
<context>
    <name>FixturePreviewWindow</name>
    <message>
        <source>Fixture Preview</source>
        <translation>灯体プレビュー</translation>
    </message>
    <message>
        <source>2D Layout</source>
        <translation>2D レイアウト</translation>
    </message>
    <message>
        <source>3D Preview</source>
        <translation>3D プレビュー</translation>
    </message>
    <message>
        <source>Items: %1    X: %2  Y: %3  Z: %4</source>
        <translation>要素: %1    X: %2  Y: %3  Z: %4</translation>
    </message>
    <message>
        <source>    Arc: %1deg  R: %2</source>
        <translation>    円弧: %1°  R: %2</translation>
    </message>
    <message>
        <source>    Min gap: %1 / LED %2 %3</source>
        <translation>    最小間隔: %1 / LED %2 %3</translation>
    </message>
    <message>
        <source>(OVERLAP)</source>
        <translation>(重なり)</translation>
    </message>
    <message>
        <source>(OK)</source>
        <translation>(OK)</translation>
    </message>
</context>
<context>
    <name>FixtureWindow</name>
    <message>
        <source>Layout Map</source>
        <translation>レイアウトマップ</translation>
    </message>
    <message>
        <source>Count X:</source>
        <translation>X 個数:</translation>
    </message>
    <message>
        <source>Count Y:</source>
        <translation>Y 個数:</translation>
    </message>
    <message>
        <source>Count Z:</source>
        <translation>Z 個数:</translation>
    </message>
    <message>
        <source>Offset X:</source>
        <translation>X オフセット:</translation>
    </message>
    <message>
        <source>Offset Y:</source>
        <translation>Y オフセット:</translation>
    </message>
    <message>
        <source>Offset Z:</source>
        <translation>Z オフセット:</translation>
    </message>
    <message>
        <source>Start Distance of Z:</source>
        <translation>Z 開始距離:</translation>
    </message>
    <message>
        <source>Address Configuration</source>
        <translation>アドレス設定</translation>
    </message>
    <message>
        <source>X-Y Pattern:</source>
        <translation>X-Y パターン:</translation>
    </message>
    <message>
        <source>Bottom Left to Bottom Right</source>
        <translation>左下から右下へ</translation>
    </message>
    <message>
        <source>Bottom Left to Top Left</source>
        <translation>左下から左上へ</translation>
    </message>
    <message>
        <source>Bottom Right to Bottom Left</source>
        <translation>右下から左下へ</translation>
    </message>
    <message>
        <source>Bottom Right to Top Right</source>
        <translation>右下から右上へ</translation>
    </message>
    <message>
        <source>Top Left to Bottom Left</source>
        <translation>左上から左下へ</translation>
    </message>
    <message>
        <source>Top Left to Top Right</source>
        <translation>左上から右上へ</translation>
    </message>
    <message>
        <source>Top Right to Bottom Right</source>
        <translation>右上から右下へ</translation>
    </message>
    <message>
        <source>Top Right to Top Left</source>
        <translation>右上から左上へ</translation>
    </message>
    <message>
        <source>Z Pattern:</source>
        <translation>Z パターン:</translation>
    </message>
    <message>
        <source>Front to Back</source>
        <translation>前から後ろへ</translation>
    </message>
    <message>
        <source>Back to Front</source>
        <translation>後ろから前へ</translation>
    </message>
    <message>
        <source>With Serpentine</source>
        <translation>ジグザグ (サーペンタイン)</translation>
    </message>
    <message>
        <source>Channel Start Address:</source>
        <translation>開始チャンネルアドレス:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Fixture Settings</source>
        <translation>灯体設定</translation>
    </message>
    <message>
        <source>Fixture Name</source>
        <translation>灯体名</translation>
    </message>
    <message>
        <source>Target Group</source>
        <translation>対象グループ</translation>
    </message>
    <message>
        <source>Target Corvane</source>
        <translation>対象 Corvane</translation>
    </message>
    <message>
        <source>Shape Type</source>
        <translation>形状タイプ</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>長方形</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>円弧</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>開始角度</translation>
    </message>
    <message>
        <source>End Angle</source>
        <translation>終了角度</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>照明</translation>
    </message>
    <message>
        <source>LED Channel:</source>
        <translation>LED チャンネル:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Ch. 1:</source>
        <translation>Ch 1:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Cold White</source>
        <translation>寒色白</translation>
    </message>
    <message>
        <source>Warm White</source>
        <translation>暖色白</translation>
    </message>
    <message>
        <source>Ch. 2:</source>
        <translation>Ch 2:</translation>
    </message>
    <message>
        <source>Ch. 3:</source>
        <translation>Ch 3:</translation>
    </message>
    <message>
        <source>Ch. 4:</source>
        <translation>Ch 4:</translation>
    </message>
    <message>
        <source>Ch. 5:</source>
        <translation>Ch 5:</translation>
    </message>
    <message>
        <source>Ch. 6:</source>
        <translation>Ch 6:</translation>
    </message>
    <message>
        <source>Kinetic</source>
        <translation>キネティック</translation>
    </message>
    <message>
        <source>Kinetic Channel</source>
        <translation>キネティック ch</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>チャンネル 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>チャンネル 2</translation>
    </message>
    <message>
        <source>Kinetic Role</source>
        <translation>キネティックの役割</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>スイッチ</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>パン</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>チルト</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Pump Power</source>
        <translation>ポンプ出力</translation>
    </message>
    <message>
        <source>Channel Function</source>
        <translation>チャンネル機能</translation>
    </message>
    <message>
        <source>R Channel</source>
        <translation>R チャンネル</translation>
    </message>
    <message>
        <source>G Channel</source>
        <translation>G チャンネル</translation>
    </message>
    <message>
        <source>B Channel</source>
        <translation>B チャンネル</translation>
    </message>
    <message>
        <source>Mean R-G Channels</source>
        <translation>R-G チャンネルの平均</translation>
    </message>
    <message>
        <source>Mean R-B Channels</source>
        <translation>R-B チャンネルの平均</translation>
    </message>
    <message>
        <source>Mean G-B Channels</source>
        <translation>G-B チャンネルの平均</translation>
    </message>
    <message>
        <source>Mean R-G-B Channels</source>
        <translation>R-G-B チャンネルの平均</translation>
    </message>
    <message>
        <source>Minimum Channel Value</source>
        <translation>最小チャンネル値</translation>
    </message>
    <message>
        <source>Median Channel Value</source>
        <translation>中央チャンネル値</translation>
    </message>
    <message>
        <source>Maximum Channel Value</source>
        <translation>最大チャンネル値</translation>
    </message>
    <message>
        <source>Animation Related</source>
        <translation>アニメーション関連</translation>
    </message>
    <message>
        <source>Bit Resolution</source>
        <translation>ビット分解能</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 ビット</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 ビット</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Edit Fixture</source>
        <translation>灯体を編集</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>変更を適用</translation>
    </message>
    <message>
        <source>Add New Fixture</source>
        <translation>新しい灯体を追加</translation>
    </message>
    <message>
        <source>Add &amp;&amp; Close</source>
        <translation>追加して閉じる</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>チャンネル %1</translation>
    </message>
    <message>
        <source>Fixture name cannot be left blank!</source>
        <translation>灯体名を空にすることはできません!</translation>
    </message>
    <message>
        <source>A fixture cannot be created without a group!</source>
        <translation>グループなしで灯体を作成することはできません!</translation>
    </message>
    <message>
        <source>You cannot deselect an existing channel.</source>
        <translation>既存のチャンネルの選択は解除できません。</translation>
    </message>
    <message>
        <source>Channel Start Address cannot be greater than Channel Limit!</source>
        <translation>開始チャンネルアドレスはチャンネル上限を超えられません!</translation>
    </message>
    <message>
        <source>Each count must lie between 1 and %1.</source>
        <translation>各個数は 1 から %1 の間にしてください。</translation>
    </message>
    <message>
        <source>Offsets and the start distance of Z must lie between 0 and %1.</source>
        <translation>オフセットと Z の開始距離は 0 から %1 の間にしてください。</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>保存して閉じる</translation>
    </message>
</context>
<context>
    <name>FrameEditWindow</name>
    <message>
        <source>FrameEditWindow</source>
        <translation>FrameEditWindow</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>位置 Y</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>位置 X</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>X Repeater</source>
        <translation>X リピーター</translation>
    </message>
    <message>
        <source>Y Repeater</source>
        <translation>Y リピーター</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>すべてリセット</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>表示オプション</translation>
    </message>
    <message>
        <source>Effect Color</source>
        <translation>エフェクトカラー</translation>
    </message>
    <message>
        <source>Neon Effect</source>
        <translation>ネオンエフェクト</translation>
    </message>
    <message>
        <source>Select Effect Color</source>
        <translation>エフェクトカラーを選択</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>GrayScale</source>
        <translation>グレースケール</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>セピア</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>ハイコントラスト</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>ブラー</translation>
    </message>
    <message>
        <source>Edge Detect</source>
        <translation>エッジ検出</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>ピクセレート</translation>
    </message>
    <message>
        <source>Neon Glow</source>
        <translation>ネオングロー</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>ミラー</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Frame Editor</source>
        <translation>フレームエディター</translation>
    </message>
</context>
<context>
    <name>FramePanels</name>
    <message>
        <source>Reset all parameters to defaults</source>
        <translation>すべてのパラメーターを既定値に戻す</translation>
    </message>
</context>
<context>
    <name>GroupsTreeWidget</name>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>グループ名を変更</translation>
    </message>
    <message>
        <source>Change Group Color</source>
        <translation>グループの色を変更</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Groups / Corvanes / Fixtures</source>
        <translation>グループ / Corvane / 灯体</translation>
    </message>
    <message>
        <source>Add New Group</source>
        <translation>新しいグループを追加</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>グループ名:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>IloServiceClient</name>
    <message>
        <source>The installed AI service is outdated and does not support this version of the application.

It will be reinstalled.</source>
        <translation>インストールされている AI サービスは古く、このバージョンのアプリケーションに対応していません。

再インストールします。</translation>
    </message>
    <message>
        <source>Service exited unexpectedly (code %1).</source>
        <translation>サービスが予期せず終了しました (コード %1)。</translation>
    </message>
    <message>
        <source>Port %1 is in use by a program of another user; it was not used as the AI service.</source>
        <translation>ポート %1 は別のユーザーのプログラムが使用しているため、AI サービスには使用しませんでした。</translation>
    </message>
    <message>
        <source>IloAIService.exe not found. Place the 'IloAIService' folder next to the application executable.</source>
        <translation>IloAIService.exe が見つかりません。「IloAIService」フォルダーをアプリケーションの実行ファイルの隣に置いてください。</translation>
    </message>
    <message>
        <source>Could not connect to IloAIService on port %1.</source>
        <translation>ポート %1 の IloAIService に接続できませんでした。</translation>
    </message>
</context>
<context>
    <name>IloServiceInstaller</name>
    <message>
        <source>An installation is already in progress...</source>
        <translation>インストールはすでに実行中です…</translation>
    </message>
    <message>
        <source>Permission denied: no writable folder was found for the AI service.

The folder
%1
could not be created or written to. Check that your user profile folder is accessible and not full, then try again.</source>
        <translation>アクセスが拒否されました: AI サービス用の書き込み可能なフォルダーが見つかりません。

フォルダー
%1
を作成または書き込みできませんでした。ユーザープロファイルのフォルダーにアクセスでき、空き容量があることを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Permission denied: the download folder is not writable:
%1

The installation was cancelled; nothing was changed.</source>
        <translation>アクセスが拒否されました: ダウンロードフォルダーに書き込めません:
%1

インストールは中止されました。何も変更されていません。</translation>
    </message>
    <message>
        <source>Not enough free disk space. About %1 GB is required on:
%2</source>
        <translation>ディスクの空き容量が不足しています。次の場所に約 %1 GB 必要です:
%2</translation>
    </message>
    <message>
        <source>The download did not start.

The server could not be reached, or a security product is blocking the connection.

Address:
%1</source>
        <translation>ダウンロードを開始できませんでした。

サーバーに接続できないか、セキュリティ製品が接続をブロックしています。

アドレス:
%1</translation>
    </message>
    <message>
        <source>Permission denied: could not create the download file:
%1

Windows did not allow writing to this folder (%2).
The installation was cancelled; nothing was changed.</source>
        <translation>アクセスが拒否されました: ダウンロードファイルを作成できませんでした:
%1

システムがこのフォルダーへの書き込みを許可しませんでした (%2)。
インストールは中止されました。何も変更されていません。</translation>
    </message>
    <message>
        <source>Could not create the download file:
%1

Reason: %2

The installation was cancelled; nothing was changed.</source>
        <translation>ダウンロードファイルを作成できませんでした:
%1

理由: %2

インストールは中止されました。何も変更されていません。</translation>
    </message>
    <message>
        <source>Checking package information...</source>
        <translation>パッケージ情報を確認しています…</translation>
    </message>
    <message>
        <source>Connecting to the download server...</source>
        <translation>ダウンロードサーバーに接続しています…</translation>
    </message>
    <message>
        <source>Resuming download at %1 MB...</source>
        <translation>%1 MB からダウンロードを再開しています…</translation>
    </message>
    <message>
        <source>Failed to write the downloaded data to disk:
%1

Reason: %2
The disk may be full.</source>
        <translation>ダウンロードしたデータをディスクに書き込めませんでした:
%1

理由: %2
ディスクがいっぱいの可能性があります。</translation>
    </message>
    <message>
        <source>Downloading AI service: %1 MB</source>
        <translation>AI サービスをダウンロード中: %1 MB</translation>
    </message>
    <message>
        <source>Downloading AI service: %1%  (%2 / %3 MB)</source>
        <translation>AI サービスをダウンロード中: %1%  (%2 / %3 MB)</translation>
    </message>
    <message>
        <source>Connection problem (%1). Retrying in %2 s... (%3/%4)</source>
        <translation>接続に問題があります (%1)。%2 秒後に再試行します… (%3/%4)</translation>
    </message>
    <message>
        <source>Failed to write the downloaded data to disk:
%1

The disk may be full.</source>
        <translation>ダウンロードしたデータをディスクに書き込めませんでした:
%1

ディスクがいっぱいの可能性があります。</translation>
    </message>
    <message>
        <source>The download could not be resumed. Please try again.</source>
        <translation>ダウンロードを再開できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The download could not be completed. Please try again.</source>
        <translation>ダウンロードを完了できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The download server returned an error (HTTP %1).

The AI service package could not be downloaded. Please try again later.

Address:
%2</source>
        <translation>ダウンロードサーバーがエラーを返しました (HTTP %1)。

AI サービスのパッケージをダウンロードできませんでした。しばらくしてからもう一度お試しください。

アドレス:
%2</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>ダウンロードに失敗しました: %1</translation>
    </message>
    <message>
        <source>The download server sent an invalid response.</source>
        <translation>ダウンロードサーバーから無効な応答が返されました。</translation>
    </message>
    <message>
        <source>The download is incomplete (%1 of %2 MB). Please try again.</source>
        <translation>ダウンロードが不完全です (%1 / %2 MB)。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The downloaded package has an unexpected size and was deleted. Please try again.</source>
        <translation>ダウンロードしたパッケージのサイズが想定と異なるため削除しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The download did not complete; no data was received.</source>
        <translation>ダウンロードが完了しませんでした。データを受信していません。</translation>
    </message>
    <message>
        <source>The downloaded AI service package is damaged or incomplete, so it was not installed.

Details: %1

The damaged file has been deleted. Please try again; the package will be downloaded again.</source>
        <translation>ダウンロードした AI サービスのパッケージが破損しているか不完全なため、インストールしませんでした。

詳細: %1

破損したファイルは削除されました。もう一度お試しください。パッケージは再ダウンロードされます。</translation>
    </message>
    <message>
        <source>Verifying the downloaded package: %1%</source>
        <translation>ダウンロードしたパッケージを検証中: %1%</translation>
    </message>
    <message>
        <source>Extracting %1%  -  %2</source>
        <translation>展開中 %1%  -  %2</translation>
    </message>
    <message>
        <source>Verifying the downloaded package...</source>
        <translation>ダウンロードしたパッケージを検証しています…</translation>
    </message>
    <message>
        <source>The AI service package could not be extracted.

Details: %1

The downloaded file has been deleted. Check that there is enough free disk space and try again.</source>
        <translation>AI サービスのパッケージを展開できませんでした。

詳細: %1

ダウンロードしたファイルは削除されました。ディスクの空き容量が十分か確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The archive was extracted but the package is incomplete (IloAIService.exe or its _internal folder is missing).

The downloaded file has been deleted. Please try again.</source>
        <translation>アーカイブは展開されましたが、パッケージが不完全です (IloAIService.exe またはその _internal フォルダーがありません)。

ダウンロードしたファイルは削除されました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The previous AI service files could not be replaced:
%1

IloAIService.exe may still be running. Close it (or restart the computer) and try again.</source>
        <translation>以前の AI サービスのファイルを置き換えられませんでした:
%1

IloAIService.exe がまだ実行中の可能性があります。終了して (またはコンピューターを再起動して) から、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Could not move the AI service into place:
%1</source>
        <translation>AI サービスを所定の場所へ移動できませんでした:
%1</translation>
    </message>
    <message>
        <source>The AI service was extracted but could not be registered:
%1</source>
        <translation>AI サービスは展開されましたが、登録できませんでした:
%1</translation>
    </message>
    <message>
        <source>AI service installed.</source>
        <translation>AI サービスをインストールしました。</translation>
    </message>
    <message>
        <source>AI service not set up.

No download server is configured for the AI service (setting "%1"), so it cannot be installed or updated.

To set one up, close the program and enter the server's address in the settings file
%2
as the key "%3" in the section [%4]. A service already installed on this computer is used instead when the program is started with the environment variable ILOAI_SERVICE_EXE naming its program.</source>
        <translation>AI サービスが設定されていません。

AI サービスのダウンロードサーバーが設定されていないため (設定 "%1")、インストールも更新もできません。

設定するには、プログラムを終了し、設定ファイル
%2
のセクション [%4] にキー "%3" としてサーバーのアドレスを入力してください。環境変数 ILOAI_SERVICE_EXE にプログラムを指定して起動すると、このコンピューターに既にインストールされているサービスが代わりに使われます。</translation>
    </message>
</context>
<context>
    <name>ImageAdjustmentRows</name>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>色温度</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>色かぶり補正</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>シャドウ</translation>
    </message>
    <message>
        <source>Vibrance</source>
        <translation>自然な彩度</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
</context>
<context>
    <name>ImageOverlayItem</name>
    <message>
        <source>Bring to Front</source>
        <translation>最前面へ移動</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>最背面へ移動</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>縦横比を維持</translation>
    </message>
    <message>
        <source>Reset to Original Size</source>
        <translation>元のサイズに戻す</translation>
    </message>
    <message>
        <source>Offset / Resize...</source>
        <translation>オフセット / サイズ変更…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>画像に名前を付けて保存…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>不透明</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
</context>
<context>
    <name>ImageUpdateDialog</name>
    <message>
        <source>Update Image</source>
        <translation>画像を更新</translation>
    </message>
    <message>
        <source>Images in patch</source>
        <translation>パッチ内の画像</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>ソース:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Reset Adjustments</source>
        <translation>調整をリセット</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>画像 %1</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>プレビューなし</translation>
    </message>
    <message>
        <source>Item box: %1 x %2  (%3)      Source: %4 x %5  (%6)</source>
        <translation>アイテム枠: %1 x %2  (%3)      ソース: %4 x %5  (%6)</translation>
    </message>
    <message>
        <source>      [source replaced]</source>
        <translation>      [ソースを置換済み]</translation>
    </message>
    <message>
        <source>      [no source file - use Browse]</source>
        <translation>      [ソースファイルなし - 「参照」を使用]</translation>
    </message>
    <message>
        <source>Select Replacement Image</source>
        <translation>差し替え画像を選択</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.tif *.tiff);;All Files (*)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.tif *.tiff);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Could not read the selected file.</source>
        <translation>選択したファイルを読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>JsonFile</name>
    <message>
        <source>The file is too large (%1 bytes).</source>
        <translation>ファイルが大きすぎます (%1 バイト)。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>The file is not valid JSON: %1 at byte %2. It may be cut short or of another kind.</source>
        <translation>このファイルは有効な JSON ではありません: バイト %2 で %1。途中で切れているか、別の種類のファイルの可能性があります。</translation>
    </message>
    <message>
        <source>The file holds no JSON object.</source>
        <translation>ファイルに JSON オブジェクトが含まれていません。</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>トルコ語</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a language's name, then its name in that language</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>LedFixtureLibrary</name>
    <message>
        <source>Dot / Pixel</source>
        <translation>ドット / ピクセル</translation>
    </message>
    <message>
        <source>Linear / Bar / Tube</source>
        <translation>リニア / バー / チューブ</translation>
    </message>
    <message>
        <source>Strip &amp; Neon (flexible)</source>
        <translation>テープ &amp; ネオン (フレキシブル)</translation>
    </message>
    <message>
        <source>Wall Washer &amp; Grazer</source>
        <translation>ウォールウォッシャー &amp; グレーザー</translation>
    </message>
    <message>
        <source>Floodlight</source>
        <translation>投光器</translation>
    </message>
    <message>
        <source>Panel / Blinder</source>
        <translation>パネル / ブラインダー</translation>
    </message>
    <message>
        <source>My Fixtures</source>
        <translation>マイ灯体</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Dynamic White</source>
        <translation>ダイナミックホワイト</translation>
    </message>
    <message>
        <source>Mono %1</source>
        <translation>モノ %1</translation>
    </message>
    <message>
        <source> (linear)</source>
        <translation> (リニア)</translation>
    </message>
    <message>
        <source> (point)</source>
        <translation> (ポイント)</translation>
    </message>
    <message>
        <source>Direct view (emissive)</source>
        <translation>直視型 (発光面)</translation>
    </message>
    <message>
        <source>Indirect wash / graze</source>
        <translation>間接照明 ウォッシュ / グレージング</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>ハイブリッド</translation>
    </message>
    <message>
        <source>%1 lm / pixel</source>
        <translation>%1 lm / ピクセル</translation>
    </message>
    <message>
        <source>%1 K (calibrated)</source>
        <translation>%1 K (校正済み)</translation>
    </message>
    <message>
        <source>up to ×%1 on single colours</source>
        <translation>単色時に最大 ×%1</translation>
    </message>
    <message>
        <source>%1-bit (%2 steps)</source>
        <translation>%1 ビット (%2 段階)</translation>
    </message>
    <message>
        <source>DC (flicker-free)</source>
        <translation>DC (フリッカーフリー)</translation>
    </message>
    <message>
        <source>%1 kbps · %2 µs reset</source>
        <translation>%1 kbps · リセット %2 µs</translation>
    </message>
    <message>
        <source> (regulated, no drop)</source>
        <translation> (定電流、電圧降下なし)</translation>
    </message>
    <message>
        <source> (constant voltage)</source>
        <translation> (定電圧)</translation>
    </message>
    <message>
        <source>Fixture archetype</source>
        <translation>灯体の基本形</translation>
    </message>
    <message>
        <source>Dimensions (mm)</source>
        <translation>寸法 (mm)</translation>
    </message>
    <message>
        <source>Length (mm)</source>
        <translation>長さ (mm)</translation>
    </message>
    <message>
        <source>Pixel pitch</source>
        <translation>ピクセルピッチ</translation>
    </message>
    <message>
        <source>LED chips per pixel</source>
        <translation>1 ピクセルあたりの LED チップ</translation>
    </message>
    <message>
        <source>Inter-fixture gap (mm)</source>
        <translation>灯体間の間隔 (mm)</translation>
    </message>
    <message>
        <source>Diffuser / cover</source>
        <translation>ディフューザー / カバー</translation>
    </message>
    <message>
        <source>Housing finish</source>
        <translation>筐体仕上げ</translation>
    </message>
    <message>
        <source>Wall setback</source>
        <translation>壁からの距離</translation>
    </message>
    <message>
        <source>Optical mode</source>
        <translation>光学モード</translation>
    </message>
    <message>
        <source>Luminous flux</source>
        <translation>光束</translation>
    </message>
    <message>
        <source>Peak intensity CBCP (cd)</source>
        <translation>最大光度 CBCP (cd)</translation>
    </message>
    <message>
        <source>Direct-view luminance</source>
        <translation>直視輝度</translation>
    </message>
    <message>
        <source>Beam angle (50%)</source>
        <translation>ビーム角 (50%)</translation>
    </message>
    <message>
        <source>Field angle (10%)</source>
        <translation>フィールド角 (10%)</translation>
    </message>
    <message>
        <source>Beam tilt towards wall</source>
        <translation>壁方向への傾き</translation>
    </message>
    <message>
        <source>Diffuser transmittance</source>
        <translation>ディフューザー透過率</translation>
    </message>
    <message>
        <source>Colour engine</source>
        <translation>カラーエンジン</translation>
    </message>
    <message>
        <source>Emitters (nm / CCT)</source>
        <translation>エミッター (nm / CCT)</translation>
    </message>
    <message>
        <source>Relative channel flux</source>
        <translation>チャンネル別相対光束</translation>
    </message>
    <message>
        <source>Factory RGB white point</source>
        <translation>工場出荷時の RGB 白色点</translation>
    </message>
    <message>
        <source>Colour rendering (CRI Ra)</source>
        <translation>演色性 (CRI Ra)</translation>
    </message>
    <message>
        <source>3-ch personality white</source>
        <translation>3ch モードの白</translation>
    </message>
    <message>
        <source>Dim-to-warm range</source>
        <translation>調光時の色温度範囲 (Dim-to-warm)</translation>
    </message>
    <message>
        <source>True Color power allocation</source>
        <translation>True Color の電力配分</translation>
    </message>
    <message>
        <source>Chip-to-chip deviation</source>
        <translation>チップ間のばらつき</translation>
    </message>
    <message>
        <source>Virtual CTO range (K)</source>
        <translation>仮想 CTO 範囲 (K)</translation>
    </message>
    <message>
        <source>Signal protocol</source>
        <translation>信号プロトコル</translation>
    </message>
    <message>
        <source>Driver IC</source>
        <translation>ドライバー IC</translation>
    </message>
    <message>
        <source>Grayscale depth</source>
        <translation>階調深度</translation>
    </message>
    <message>
        <source>DMX → light curve</source>
        <translation>DMX → 光量カーブ</translation>
    </message>
    <message>
        <source>PWM refresh</source>
        <translation>PWM リフレッシュ</translation>
    </message>
    <message>
        <source>Data rate / reset</source>
        <translation>データレート / リセット</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>Max single-feed run</source>
        <translation>片側給電の最大長</translation>
    </message>
    <message>
        <source>Power per pixel</source>
        <translation>1 ピクセルあたりの電力</translation>
    </message>
    <message>
        <source>Power-on / addressing colours</source>
        <translation>電源投入時 / アドレス設定時の色</translation>
    </message>
    <message>
        <source>DMX personalities</source>
        <translation>DMX パーソナリティ</translation>
    </message>
    <message>
        <source>Ingress protection</source>
        <translation>防塵防水等級</translation>
    </message>
    <message>
        <source>Max ambient (thermal derating)</source>
        <translation>最高周囲温度 (熱ディレーティング)</translation>
    </message>
    <message>
        <source>Lumen maintenance L70</source>
        <translation>光束維持率 L70</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
</context>
<context>
    <name>LedGraphView</name>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>クラスター</translation>
    </message>
    <message>
        <source>Uncluster</source>
        <translation>クラスター解除</translation>
    </message>
    <message>
        <source>Rename Cluster</source>
        <translation>クラスター名を変更</translation>
    </message>
    <message>
        <source>Cluster Color</source>
        <translation>クラスターの色</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>縦横比を維持</translation>
    </message>
    <message>
        <source>Offset / Resize...</source>
        <translation>オフセット / サイズ変更…</translation>
    </message>
</context>
<context>
    <name>LedItem</name>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>縦横比を維持</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Offset / Resize...</source>
        <translation>オフセット / サイズ変更…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>クラスター</translation>
    </message>
    <message>
        <source>Uncluster</source>
        <translation>クラスター解除</translation>
    </message>
    <message>
        <source>Rename Cluster</source>
        <translation>クラスター名を変更</translation>
    </message>
    <message>
        <source>Cluster Color</source>
        <translation>クラスターの色</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
</context>
<context>
    <name>LedLibraryData</name>
    <message>
        <source>Generic</source>
        <translation>汎用</translation>
    </message>
    <message>
        <source>Pixel strips &amp; dots (by driver IC)</source>
        <translation>ピクセルテープ &amp; ドット (ドライバー IC 別)</translation>
    </message>
    <message>
        <source>Türkiye &amp; regional</source>
        <translation>トルコ・地域</translation>
    </message>
    <message>
        <source>Global architectural &amp; media</source>
        <translation>グローバル 建築 &amp; メディア</translation>
    </message>
    <message>
        <source>User Library</source>
        <translation>ユーザーライブラリ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Application / optic</source>
        <translation>用途 / 光学</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>ビーム</translation>
    </message>
    <message>
        <source>Colour engine</source>
        <translation>カラーエンジン</translation>
    </message>
    <message>
        <source>Colour temperature</source>
        <translation>色温度</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>カバー</translation>
    </message>
    <message>
        <source>Cover / profile</source>
        <translation>カバー / プロファイル</translation>
    </message>
    <message>
        <source>DMX pixel engine</source>
        <translation>DMX ピクセルエンジン</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Driver IC</source>
        <translation>ドライバー IC</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>形態</translation>
    </message>
    <message>
        <source>LED density</source>
        <translation>LED 密度</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>レンズ</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Model / optic</source>
        <translation>モデル / 光学</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>モジュール</translation>
    </message>
    <message>
        <source>Node spacing</source>
        <translation>ノード間隔</translation>
    </message>
    <message>
        <source>Optic</source>
        <translation>光学</translation>
    </message>
    <message>
        <source>Pixel layout</source>
        <translation>ピクセル配置</translation>
    </message>
    <message>
        <source>Pixel pitch</source>
        <translation>ピクセルピッチ</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>Supply / density</source>
        <translation>電源 / 密度</translation>
    </message>
    <message>
        <source>White chip</source>
        <translation>白色チップ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Ideal sRGB (classic look)</source>
        <translation>理想的な sRGB (クラシックな見え方)</translation>
    </message>
    <message>
        <source>RGB pixel (SMD 5050)</source>
        <translation>RGB ピクセル (SMD 5050)</translation>
    </message>
    <message>
        <source>RGBW pixel</source>
        <translation>RGBW ピクセル</translation>
    </message>
    <message>
        <source>RGB + CW + WW pixel</source>
        <translation>RGB + CW + WW ピクセル</translation>
    </message>
    <message>
        <source>Dynamic white (CW + WW)</source>
        <translation>ダイナミックホワイト (CW + WW)</translation>
    </message>
    <message>
        <source>Monochrome white</source>
        <translation>単色ホワイト</translation>
    </message>
    <message>
        <source>RGBA pixel (amber)</source>
        <translation>RGBA ピクセル (アンバー)</translation>
    </message>
    <message>
        <source>Linear RGBW wall washer / grazer</source>
        <translation>リニア RGBW ウォールウォッシャー / グレーザー</translation>
    </message>
    <message>
        <source>RGBW floodlight</source>
        <translation>RGBW 投光器</translation>
    </message>
    <message>
        <source>Point / dot</source>
        <translation>点 / ドット</translation>
    </message>
    <message>
        <source>Linear / tube</source>
        <translation>リニア / チューブ</translation>
    </message>
    <message>
        <source>Bare PCB (IP20)</source>
        <translation>むき出し基板 (IP20)</translation>
    </message>
    <message>
        <source>Silicone coated (IP65)</source>
        <translation>シリコンコート (IP65)</translation>
    </message>
    <message>
        <source>Alu profile + clear cover</source>
        <translation>アルミプロファイル + クリアカバー</translation>
    </message>
    <message>
        <source>Alu profile + opal cover</source>
        <translation>アルミプロファイル + オパールカバー</translation>
    </message>
    <message>
        <source>Silicone neon flex (opal)</source>
        <translation>シリコンネオンフレックス (オパール)</translation>
    </message>
    <message>
        <source>Clear lens (direct view)</source>
        <translation>クリアレンズ (直視)</translation>
    </message>
    <message>
        <source>Opal dome (diffused)</source>
        <translation>オパールドーム (拡散)</translation>
    </message>
    <message>
        <source>Warm white 3000 K</source>
        <translation>電球色 3000 K</translation>
    </message>
    <message>
        <source>Neutral white 4000 K</source>
        <translation>昼白色 4000 K</translation>
    </message>
    <message>
        <source>Cool white 6500 K</source>
        <translation>昼光色 6500 K</translation>
    </message>
    <message>
        <source> (custom)</source>
        <translation> (カスタム)</translation>
    </message>
</context>
<context>
    <name>LedLibraryDialog</name>
    <message>
        <source>LED Fixture Library</source>
        <translation>LED 灯体ライブラリ</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>グループ化</translation>
    </message>
    <message>
        <source>Fixture type</source>
        <translation>灯体タイプ</translation>
    </message>
    <message>
        <source>Brand &amp; supply</source>
        <translation>ブランド &amp; 電源</translation>
    </message>
    <message>
        <source>Fixture type: groups the library by the shape of the fixture (dot, linear, strip, wall washer...).</source>
        <translation>灯体タイプ: ライブラリを灯体の形状 (ドット、リニア、テープ、ウォールウォッシャー…) で分類します。</translation>
    </message>
    <message>
        <source>Brand &amp; supply: the classic category -&gt; brand -&gt; series list.</source>
        <translation>ブランド &amp; 電源: 従来のカテゴリー -&gt; ブランド -&gt; シリーズの一覧です。</translation>
    </message>
    <message>
        <source>Search brand, series, IC, optic… (e.g. Sword, WS2814, 10x60)</source>
        <translation>ブランド、シリーズ、IC、光学を検索… (例: Sword、WS2814、10x60)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>● drives the simulation    ≈ estimated (not in the datasheet)</source>
        <translation>● シミュレーションに反映    ≈ 推定値 (データシートに記載なし)</translation>
    </message>
    <message>
        <source>Delete custom fixture</source>
        <translation>カスタム灯体を削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Use this fixture</source>
        <translation>この灯体を使用</translation>
    </message>
    <message>
        <source>Estimated: not taken from a datasheet. Adjust it in the simulation panel if you know the real value.</source>
        <translation>推定値: データシートの値ではありません。実際の値がわかる場合はシミュレーションパネルで調整してください。</translation>
    </message>
    <message>
        <source>Delete "%1" from your fixture library?</source>
        <translation>「%1」を灯体ライブラリから削除しますか?</translation>
    </message>
</context>
<context>
    <name>LedPatternCreation</name>
    <message>
        <source>Each count must lie between 1 and %1.</source>
        <translation>各個数は 1 から %1 の間にしてください。</translation>
    </message>
    <message>
        <source>A fixture can hold at most %1 elements; %2 × %3 × %4 gives %5.</source>
        <translation>灯体に入る要素は最大 %1 個です。%2 × %3 × %4 は %5 になります。</translation>
    </message>
    <message>
        <source>The fixture's grid reaches past position %1; use smaller counts or gaps.</source>
        <translation>灯体のグリッドが位置 %1 を超えています。個数か間隔を小さくしてください。</translation>
    </message>
    <message>
        <source>The fixture's addresses run past %1 (the last element would start at %2).</source>
        <translation>灯体のアドレスが %1 を超えます (最後の要素は %2 から始まります)。</translation>
    </message>
</context>
<context>
    <name>LedSettingsWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>LED:</source>
        <translation>LED:</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Position X:</source>
        <translation>位置 X:</translation>
    </message>
    <message>
        <source>Position Y:</source>
        <translation>位置 Y:</translation>
    </message>
    <message>
        <source>Position Z:</source>
        <translation>位置 Z:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>LED Channel:</source>
        <translation>LED チャンネル:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Ch. 1:</source>
        <translation>Ch 1:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Cold White</source>
        <translation>寒色白</translation>
    </message>
    <message>
        <source>Warm White</source>
        <translation>暖色白</translation>
    </message>
    <message>
        <source>Ch. 2:</source>
        <translation>Ch 2:</translation>
    </message>
    <message>
        <source>Ch. 3:</source>
        <translation>Ch 3:</translation>
    </message>
    <message>
        <source>Ch. 4:</source>
        <translation>Ch 4:</translation>
    </message>
    <message>
        <source>Ch. 5:</source>
        <translation>Ch 5:</translation>
    </message>
    <message>
        <source>Ch. 6:</source>
        <translation>Ch 6:</translation>
    </message>
    <message>
        <source>Current Group:</source>
        <translation>現在のグループ:</translation>
    </message>
    <message>
        <source>Current Fixture:</source>
        <translation>現在の灯体:</translation>
    </message>
    <message>
        <source>Current Corvane:</source>
        <translation>現在の Corvane:</translation>
    </message>
    <message>
        <source>Current Address:</source>
        <translation>現在のアドレス:</translation>
    </message>
    <message>
        <source>Remove LED</source>
        <translation>LED を削除</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Gr: %1, Fx: %2, Cor: %3</source>
        <translation>グループ: %1、灯体: %2、Corvane: %3</translation>
    </message>
    <message>
        <source>Corvane Full</source>
        <translation>Corvane が満杯です</translation>
    </message>
    <message>
        <source>The selected Corvane has reached its maximum capacity. Would you like to create a new Corvane and move the LED there?</source>
        <translation>選択した Corvane は最大容量に達しました。新しい Corvane を作成して LED をそこへ移動しますか?</translation>
    </message>
    <message>
        <source>Fixture</source>
        <translation>灯体</translation>
    </message>
</context>
<context>
    <name>LedSimEngine</name>
    <message>
        <source>%1 patch LEDs send a %2 channel, but the selected fixture has no %2 emitter. On site the channel count would not match its DMX personality.</source>
        <translation>%1 個のパッチ LED が %2 チャンネルを送信していますが、選択した灯体には %2 エミッターがありません。現場ではチャンネル数が DMX パーソナリティと一致しません。</translation>
    </message>
    <message>
        <source>The selected fixture has no RGB emitters; the patch's R/G/B channels drive nothing.</source>
        <translation>選択した灯体には RGB エミッターがないため、パッチの R/G/B チャンネルは何も駆動しません。</translation>
    </message>
    <message>
        <source>%1 LEDs are patched RGB-only: the fixture's W chips stay dark (3-ch personality without Smart White).</source>
        <translation>%1 個の LED が RGB のみでパッチされています: 灯体の W チップは消灯したままです (Smart White なしの 3ch パーソナリティ)。</translation>
    </message>
    <message>
        <source>%1 LEDs are patched RGB-only: the fixture derives W internally (%2).</source>
        <translation>%1 個の LED が RGB のみでパッチされています: 灯体は W を内部で生成します (%2)。</translation>
    </message>
    <message>
        <source>Longest run is %1 m per feed, above the %2 m single-feed limit: blue and green fade first and the far end shifts towards red. Inject power.</source>
        <translation>最長の配線は給電 1 系統あたり %1 m で、単一給電の上限 %2 m を超えています: 青と緑から先に暗くなり、末端は赤みを帯びます。追加給電してください。</translation>
    </message>
    <message>
        <source>Longest data line has %1 px: the IC chain refreshes at only %2 fps.</source>
        <translation>最長のデータラインは %1 px です: IC チェーンのリフレッシュは %2 fps にとどまります。</translation>
    </message>
    <message>
        <source>A fixture run has %1 px; the manufacturer allows %2 px per line / power supply.</source>
        <translation>灯体の配線に %1 px あります。メーカーの許容はライン / 電源 1 台あたり %2 px です。</translation>
    </message>
    <message>
        <source>Ambient %1 °C is above the fixture's %2 °C rating: thermal derating is active.</source>
        <translation>周囲温度 %1 °C が灯体の定格 %2 °C を超えています: 熱ディレーティングが有効です。</translation>
    </message>
</context>
<context>
    <name>LeftoverSweep</name>
    <message>
        <source>What an interrupted write left could not be removed: %1 (%2)</source>
        <translation>中断された書き込みが残したものを削除できませんでした: %1 (%2)</translation>
    </message>
    <message>
        <source>What interrupted writes left could not be removed: %1 (%2), and %3 more</source>
        <translation>中断された書き込みが残したものを削除できませんでした: %1 (%2) ほか %3 件</translation>
    </message>
    <message>
        <source>it holds entries the program did not write</source>
        <translation>プログラムが書き込んでいない項目が含まれています</translation>
    </message>
</context>
<context>
    <name>LegacyPatchConverter</name>
    <message>
        <source>Scene item saved with an invalid index (group %1, fixture %2); skipped.</source>
        <translation>無効なインデックスで保存されたシーン項目 (グループ %1、灯体 %2)。スキップしました。</translation>
    </message>
    <message>
        <source>Group %1 / fixture %2 has more than one scene item; the first one was used.</source>
        <translation>グループ %1 / 灯体 %2 に複数のシーン項目があります。最初の項目を使用しました。</translation>
    </message>
    <message>
        <source>Group %1 / fixture %2 ("%3") holds no Corvane; not converted.</source>
        <translation>グループ %1 / 灯体 %2 ("%3") に Corvane がありません。変換しませんでした。</translation>
    </message>
    <message>
        <source>Group %1 / fixture %2 ("%3") has no scene item; a default frame was made in the top left corner of the scene so that its pixels are kept. Place it where it belongs.</source>
        <translation>グループ %1 / 灯体 %2 ("%3") にシーン項目がありません。ピクセルを保持するため、シーンの左上に既定の枠を作成しました。正しい位置に配置してください。</translation>
    </message>
    <message>
        <source>Group %1 / fixture %2 ("%3") has %4 Z layers and was split into %5 parts; check the part boundaries of fixtures with depth.</source>
        <translation>グループ %1 / 灯体 %2 ("%3") は %4 個の Z レイヤーを持ち、%5 個に分割されました。奥行きのある灯体の分割境界を確認してください。</translation>
    </message>
    <message>
        <source>Scene item (group %1 / fixture %2) matches no fixture; skipped.</source>
        <translation>シーン項目 (グループ %1 / 灯体 %2) に対応する灯体がありません。スキップしました。</translation>
    </message>
    <message>
        <source>Pixel count not kept: source %1 LEDs / %2 kinetics, result %3 LEDs / %4 kinetics.</source>
        <translation>ピクセル数が保持されませんでした: 元 %1 LED / %2 キネティック、結果 %3 LED / %4 キネティック。</translation>
    </message>
    <message>
        <source>corePatchData is not an array; the file is damaged or is not a patch file.</source>
        <translation>corePatchData が配列ではありません。ファイルが破損しているか、パッチファイルではありません。</translation>
    </message>
</context>
<context>
    <name>LiveWindow</name>
    <message>
        <source>Halvora ILOv2 - Live Output</source>
        <translation>Halvora ILOv2 - ライブ出力</translation>
    </message>
</context>
<context>
    <name>LogFiles</name>
    <message>
        <source>Halvora Network Log (*.hlog);;Wireshark capture (*.pcapng);;Comma separated values (*.csv);;Plain text (*.txt)</source>
        <translation>Halvora ネットワークログ (*.hlog);;Wireshark キャプチャ (*.pcapng);;CSV (*.csv);;テキスト (*.txt)</translation>
    </message>
    <message>
        <source>File is too short to be a Halvora network log.</source>
        <translation>ファイルが短すぎて Halvora ネットワークログではありません。</translation>
    </message>
    <message>
        <source>This is not a Halvora network log file.</source>
        <translation>これは Halvora ネットワークログファイルではありません。</translation>
    </message>
    <message>
        <source>This log was written by a different version of Halvora ILO (file format %1, record size %2; this build expects %3 / %4).</source>
        <translation>このログは別のバージョンの Halvora ILO で書かれています (ファイル形式 %1、レコードサイズ %2。このビルドは %3 / %4 を想定)。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>(◕‿◕) Halvora Ilo - V2.1 (beta)</source>
        <translation>(◕‿◕) Halvora Ilo - V2.1 (beta)</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>グループ 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>タブ 2</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>リストに追加</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>保存 </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save As </source>
        <translation>別名保存 </translation>
    </message>
    <message>
        <source>Remove 
 from List</source>
        <translation>リストから
削除</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>ブラー</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>チェッカーボード</translation>
    </message>
    <message>
        <source>Circle Expand</source>
        <translation>サークル展開</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>クロスフェード</translation>
    </message>
    <message>
        <source>Diamond Wipe</source>
        <translation>ダイヤモンドワイプ</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>ディゾルブ</translation>
    </message>
    <message>
        <source>Horizontal Strips</source>
        <translation>水平ストライプ</translation>
    </message>
    <message>
        <source>Page Curl</source>
        <translation>ページカール</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>ピクセレート</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>スライド</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>スピン</translation>
    </message>
    <message>
        <source>Swirl</source>
        <translation>スワール</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>効果</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>フェード</translation>
    </message>
    <message>
        <source>Color Palette</source>
        <translation>カラーパレット</translation>
    </message>
    <message>
        <source>Enhancement</source>
        <translation>補正</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Scheduling</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>パッチ</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Patch Editor</source>
        <translation>パッチエディター</translation>
    </message>
    <message>
        <source>New Patch</source>
        <translation>新規パッチ</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>動画を追加</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>画像を追加</translation>
    </message>
    <message>
        <source>Add Animation</source>
        <translation>アニメーションを追加</translation>
    </message>
    <message>
        <source>Open Patch</source>
        <translation>パッチを開く</translation>
    </message>
    <message>
        <source>Save Patch</source>
        <translation>パッチを保存</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web サイト</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>リリースノート</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Art-Net Configuration</source>
        <translation>Art-Net 設定</translation>
    </message>
    <message>
        <source>Device Manager</source>
        <translation>デバイスマネージャー</translation>
    </message>
    <message>
        <source>Network Log</source>
        <translation>ネットワークログ</translation>
    </message>
    <message>
        <source>Inspect Art-Net traffic and see why packets were not sent</source>
        <translation>Art-Net のトラフィックを調べ、パケットが送信されなかった理由を確認します</translation>
    </message>
    <message>
        <source>Enable Auto Start</source>
        <translation>自動起動を有効化</translation>
    </message>
    <message>
        <source>Disable Auto Start</source>
        <translation>自動起動を無効化</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Project Manager</source>
        <translation>プロジェクトマネージャー</translation>
    </message>
    <message>
        <source>Open the welcome screen to create, open or switch projects</source>
        <translation>ウェルカム画面を開いてプロジェクトを作成・開く・切り替えます</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Frame Edit</source>
        <translation>フレーム編集</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>White Conf.</source>
        <translation>白設定</translation>
    </message>
    <message>
        <source>The language files for %1 are missing from this build.</source>
        <translation>このビルドには %1 の言語ファイルがありません。</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>言語を変更しました</translation>
    </message>
    <message>
        <source>Screen recording failed.
%1</source>
        <translation>画面録画に失敗しました。
%1</translation>
    </message>
    <message>
        <source>Live Screen</source>
        <translation>ライブスクリーン</translation>
    </message>
    <message>
        <source>Stop Live Screen</source>
        <translation>ライブスクリーンを停止</translation>
    </message>
    <message>
        <source>Please select a Group and a Scene first.</source>
        <translation>先にグループとシーンを選択してください。</translation>
    </message>
    <message>
        <source>The recorded file could not be found:
%1</source>
        <translation>録画したファイルが見つかりません:
%1</translation>
    </message>
    <message>
        <source>The output is busy and did not pause in time; nothing was changed. Please try again.</source>
        <translation>出力がビジー状態で時間内に一時停止できなかったため、何も変更していません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Select Image Source</source>
        <translation>画像ソースを選択</translation>
    </message>
    <message>
        <source>Select Video Source</source>
        <translation>動画ソースを選択</translation>
    </message>
    <message>
        <source>Source '%1' added successfully.</source>
        <translation>ソース「%1」を追加しました。</translation>
    </message>
    <message>
        <source>Save Patch As</source>
        <translation>パッチに名前を付けて保存</translation>
    </message>
    <message>
        <source>HPatch Files (*.hpatch)</source>
        <translation>HPatch ファイル (*.hpatch)</translation>
    </message>
    <message>
        <source>New Patch Project</source>
        <translation>新規パッチプロジェクト</translation>
    </message>
    <message>
        <source>Open Animation</source>
        <translation>アニメーションを開く</translation>
    </message>
    <message>
        <source>Halvora Ilo Animation (*.hnm *.hanim)</source>
        <translation>Halvora Ilo アニメーション (*.hnm *.hanim)</translation>
    </message>
    <message>
        <source>Save Animation As</source>
        <translation>アニメーションに名前を付けて保存</translation>
    </message>
    <message>
        <source>Halvora Ilo Animation (*.hnm)</source>
        <translation>Halvora Ilo アニメーション (*.hnm)</translation>
    </message>
    <message>
        <source>Add Source</source>
        <translation>ソースを追加</translation>
    </message>
    <message>
        <source>Open Media Source</source>
        <translation>メディアソースを開く</translation>
    </message>
    <message>
        <source>Select Project Location</source>
        <translation>プロジェクトの場所を選択</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>プロジェクト名</translation>
    </message>
    <message>
        <source>Enter a name for the new project:</source>
        <translation>新しいプロジェクトの名前を入力してください:</translation>
    </message>
    <message>
        <source>Invalid project name: %1</source>
        <translation>無効なプロジェクト名です: %1</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <source>Halvora Project (*.hproj)</source>
        <translation>Halvora プロジェクト (*.hproj)</translation>
    </message>
    <message>
        <source>Folder / file base name:</source>
        <translation>フォルダー / ファイルのベース名:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Do you want to save changes to the current project?</source>
        <translation>現在のプロジェクトへの変更を保存しますか?</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新規プロジェクト</translation>
    </message>
    <message>
        <source>The folder %1 already holds a project named %2. Replace it with a new, empty project?</source>
        <translation>フォルダー %1 にはすでに %2 という名前のプロジェクトがあります。新しい空のプロジェクトで置き換えますか?</translation>
    </message>
    <message>
        <source>Period Planner</source>
        <translation>周期プランナー</translation>
    </message>
    <message>
        <source>Live Screen is on
Click to stop it (the red square in the frame stops it too).</source>
        <translation>ライブスクリーン実行中
クリックで停止します (枠の赤い四角でも停止できます)。</translation>
    </message>
    <message>
        <source>Live Screen
Opens a green frame on the screen and mirrors its inside live
into the left panel of the selected scene.</source>
        <translation>ライブスクリーン
画面に緑の枠を開き、その内側をリアルタイムで
選択したシーンの左パネルに映します。</translation>
    </message>
    <message>
        <source>The patch editor is still loading a patch; nothing was changed. Please try again when it has finished.</source>
        <translation>パッチエディターはまだパッチを読み込み中です。何も変更されていません。読み込みが終わってから再度お試しください。</translation>
    </message>
    <message>
        <source>No autosaved patch is available.</source>
        <translation>自動保存されたパッチはありません。</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The current patch will be saved and closed.
Are you sure you want to continue?</source>
        <translation>現在のパッチを保存して閉じます。
続行してもよろしいですか?</translation>
    </message>
    <message>
        <source>There is no animation data to save.</source>
        <translation>保存するアニメーションデータがありません。</translation>
    </message>
    <message>
        <source>Project saved: %1</source>
        <translation>プロジェクトを保存しました: %1</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>背面</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上面</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下面</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左面</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右面</translation>
    </message>
    <message>
        <source>Hide
Background</source>
        <translation>背景を
隠す</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>シミュ
レーション</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation>すべてのグループ</translation>
    </message>
    <message>
        <source> Art-Net </source>
        <translation> Art-Net </translation>
    </message>
    <message>
        <source>Please select a group and a scene first.</source>
        <translation>先にグループとシーンを選択してください。</translation>
    </message>
    <message>
        <source>Select an animation to add to the list.</source>
        <translation>リストに追加するアニメーションを選択してください。</translation>
    </message>
    <message>
        <source>Animation Name</source>
        <translation>アニメーション名</translation>
    </message>
    <message>
        <source>Enter a name for the animation:</source>
        <translation>アニメーションの名前を入力してください:</translation>
    </message>
    <message>
        <source>Please select an animation to remove.</source>
        <translation>削除するアニメーションを選択してください。</translation>
    </message>
    <message>
        <source>Root animations cannot be removed.</source>
        <translation>基本アニメーションは削除できません。</translation>
    </message>
    <message>
        <source>The renderer is busy. Please try saving again.</source>
        <translation>レンダラーが処理中です。もう一度保存してください。</translation>
    </message>
    <message>
        <source>Please select an animation to save.</source>
        <translation>保存するアニメーションを選択してください。</translation>
    </message>
    <message>
        <source>Animation loaded successfully.</source>
        <translation>アニメーションを読み込みました。</translation>
    </message>
    <message>
        <source>The file belongs to the animation "%1"; it is not overwritten. Please choose another file name.</source>
        <translation>このファイルはアニメーション「%1」のものなので上書きしません。別のファイル名を選んでください。</translation>
    </message>
    <message>
        <source>Animation saved successfully.</source>
        <translation>アニメーションを保存しました。</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>保存の確認</translation>
    </message>
    <message>
        <source>This will overwrite the existing file. Are you sure?</source>
        <translation>既存のファイルを上書きします。よろしいですか?</translation>
    </message>
    <message>
        <source>Maximum 100 scenes allowed for performance reasons.</source>
        <translation>パフォーマンス上の理由から、シーンは最大 100 個までです。</translation>
    </message>
    <message>
        <source>✔ Enable Auto Start</source>
        <translation>✔ 自動起動を有効化</translation>
    </message>
    <message>
        <source>✔ Disable Auto Start</source>
        <translation>✔ 自動起動を無効化</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>変更を保存しますか？</translation>
    </message>
    <message>
        <source>The file belongs to another animation.</source>
        <translation>このファイルは別のアニメーションのものです。</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>アニメーションを保存</translation>
    </message>
    <message>
        <source>The animation could not be saved.</source>
        <translation>アニメーションを保存できませんでした。</translation>
    </message>
    <message>
        <source>The project could not be saved.</source>
        <translation>プロジェクトを保存できませんでした。</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>The patch editor is not available.</source>
        <translation>パッチエディターを使用できません。</translation>
    </message>
    <message>
        <source>A patch is being loaded.</source>
        <translation>パッチを読み込み中です。</translation>
    </message>
    <message>
        <source>The new project could not be created.</source>
        <translation>新しいプロジェクトを作成できませんでした。</translation>
    </message>
    <message>
        <source>The project could not be opened.</source>
        <translation>プロジェクトを開けませんでした。</translation>
    </message>
    <message>
        <source>High Channel Load</source>
        <translation>高チャンネル負荷</translation>
    </message>
    <message>
        <source>The channel count in the patch you created is very high.&lt;br&gt;To ensure field compatibility, it is recommended to automatically reduce your FPS setting.</source>
        <translation>作成したパッチのチャンネル数が非常に多くなっています。&lt;br&gt;現場での互換性を確保するため、FPS 設定を自動的に下げることをお勧めします。</translation>
    </message>
    <message>
        <source>Recommended FPS</source>
        <translation>推奨 FPS</translation>
    </message>
    <message>
        <source>current:</source>
        <translation>現在:</translation>
    </message>
    <message>
        <source>Do you confirm?</source>
        <translation>よろしいですか?</translation>
    </message>
    <message>
        <source>Target controller</source>
        <translation>送信先コントローラー</translation>
    </message>
    <message>
        <source>Universes on it</source>
        <translation>そのユニバース数</translation>
    </message>
    <message>
        <source>Heaviest universe</source>
        <translation>最大負荷のユニバース</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <translation>%1 ch</translation>
    </message>
    <message>
        <source>Channels on it</source>
        <translation>そのチャンネル数</translation>
    </message>
    <message>
        <source>%1 ch total</source>
        <translation>合計 %1 ch</translation>
    </message>
    <message>
        <source>Frame time</source>
        <translation>フレーム時間</translation>
    </message>
    <message>
        <source>Theoretical max</source>
        <translation>理論上の最大値</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Apply %1 FPS</source>
        <translation>%1 FPS を適用</translation>
    </message>
    <message>
        <source>Keep %1 FPS</source>
        <translation>%1 FPS を維持</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>The patch "%1" replaces the patch of the project "%2".</source>
        <translation>パッチ「%1」がプロジェクト「%2」のパッチを置き換えます。</translation>
    </message>
    <message>
        <source>Create Patch, Save Patch and saving the project write it into %1. The file you open is not changed.</source>
        <translation>「パッチを作成」、「パッチを保存」、プロジェクトの保存で %1 に書き込まれます。開くファイルは変更されません。</translation>
    </message>
    <message>
        <source>The changes to the project's current patch are saved into the project first.</source>
        <translation>プロジェクトの現在のパッチの変更を先にプロジェクトへ保存します。</translation>
    </message>
    <message>
        <source>The open patch has not been saved.</source>
        <translation>開いているパッチはまだ保存されていません。</translation>
    </message>
    <message>
        <source>The patch "%1" has changes that are not saved.</source>
        <translation>パッチ「%1」には保存されていない変更があります。</translation>
    </message>
    <message>
        <source>Do you want to save it before the patch "%1" replaces it?</source>
        <translation>パッチ「%1」で置き換える前に保存しますか?</translation>
    </message>
    <message>
        <source>The animation "%1" has changes that are not saved in a file.</source>
        <translation>アニメーション「%1」には、ファイルに保存されていない変更があります。</translation>
    </message>
    <message>
        <source>The file "%1" replaces them. Do you want to save them first?</source>
        <translation>ファイル「%1」で置き換えられます。先に保存しますか?</translation>
    </message>
    <message>
        <source>Screen Recorder (Left Side)</source>
        <translation>スクリーンレコーダー（左側）</translation>
    </message>
    <message>
        <source>Records a snapshot or a video of the screen as a new preset on the left side of the selected scene.</source>
        <translation>画面のスナップショットまたは動画を、選択したシーンの左側に新しいプリセットとして記録します。</translation>
    </message>
    <message>
        <source>Screen Recorder (Right Side)</source>
        <translation>スクリーンレコーダー（右側）</translation>
    </message>
    <message>
        <source>Records a snapshot or a video of the screen as a new preset on the right side of the selected scene.</source>
        <translation>画面のスナップショットまたは動画を、選択したシーンの右側に新しいプリセットとして記録します。</translation>
    </message>
    <message>
        <source>Halvora ILO goes on in %1, at the next start as well.</source>
        <translation>Halvora ILO は次回の起動後も %1 のままです。</translation>
    </message>
    <message>
        <source>From its next start, Halvora ILO speaks %1.

Until it is restarted, every window, message and question stays in %2, so that no window mixes two languages.</source>
        <translation>次回の起動から Halvora ILO は %1 で表示されます。

再起動するまで、すべてのウィンドウ、メッセージ、確認は %2 のままです。1 つのウィンドウに 2 つの言語が混在することはありません。</translation>
    </message>
    <message>
        <source>The folder %1 already holds a project named %2. Replace it with this project?</source>
        <translation>フォルダー %1 にはすでに %2 という名前のプロジェクトがあります。このプロジェクトで置き換えますか?</translation>
    </message>
    <message>
        <source>Load Last AutoSaved Patch</source>
        <translation>最後に自動保存したパッチを読み込む</translation>
    </message>
    <message>
        <source>automatic scene shifting was switched off</source>
        <translation>シーンの自動切り替えがオフになりました</translation>
    </message>
    <message>
        <source>Export Running</source>
        <translation>書き出し中</translation>
    </message>
    <message>
        <source>A playlist export is still running.</source>
        <translation>プレイリストの書き出しがまだ実行中です。</translation>
    </message>
    <message>
        <source>Closing Halvora ILO cancels the export, as its Cancel button does. Do you want to cancel it and close?</source>
        <translation>Halvora ILO を閉じると、［キャンセル］ボタンと同様に書き出しが中止されます。中止して閉じますか？</translation>
    </message>
    <message>
        <source>Create Patch rebuilt the groups and their scenes</source>
        <translation>「パッチを作成」でグループとそのシーンが作り直されました</translation>
    </message>
    <message>
        <source>another project took the place of the open one (New or Open Project)</source>
        <translation>開いていたプロジェクトが別のプロジェクトに置き換えられました (新規またはプロジェクトを開く)</translation>
    </message>
    <message>
        <source>The animation was loaded, but its picture cannot be shown: %1</source>
        <translation>アニメーションは読み込まれましたが、その画像を表示できません: %1</translation>
    </message>
    <message>
        <source>Saving was cancelled; the project is as it was.</source>
        <translation>保存はキャンセルされました。プロジェクトは元のままです。</translation>
    </message>
    <message>
        <source>The show could not be kept for the next automatic start: %1</source>
        <translation>次回の自動起動のためにショーを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Listening on every address, port %1.</source>
        <translation>すべてのアドレスのポート %1 で受信しています。</translation>
    </message>
    <message>
        <source>Listening on %1 only, port %2.</source>
        <translation>%1 のポート %2 でのみ受信しています。</translation>
    </message>
    <message>
        <source>Remote control is off: no port is open.</source>
        <translation>リモートコントロールはオフです: 開いているポートはありません。</translation>
    </message>
    <message>
        <source>Not listening: port %1 could not be opened (%2).</source>
        <translation>受信していません: ポート %1 を開けませんでした (%2)。</translation>
    </message>
    <message>
        <source>Not listening: the adapter %1 is not present.</source>
        <translation>受信していません: アダプター %1 がありません。</translation>
    </message>
    <message>
        <source>A schedule plays: the live scenes are not on the output.</source>
        <translation>スケジュールを再生中です：ライブシーンは出力されていません。</translation>
    </message>
    <message>
        <source>A schedule plays "%1": the live scenes are not on the output.</source>
        <translation>スケジュールが「%1」を再生中です：ライブシーンは出力されていません。</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>自動起動</translation>
    </message>
    <message>
        <source>The copy for the next automatic start could not be written: %1</source>
        <translation>次回の自動起動用のコピーを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>The next automatic start opens the earlier copy, without what changed since.</source>
        <translation>次回の自動起動では以前のコピーが開かれ、それ以降の変更は含まれません。</translation>
    </message>
    <message>
        <source>There is no earlier copy: the next automatic start opens no project.</source>
        <translation>以前のコピーはありません。次回の自動起動ではプロジェクトは開かれません。</translation>
    </message>
    <message>
        <source>Files Not Written</source>
        <translation>書き込めなかったファイル</translation>
    </message>
    <message>
        <source>Halvora ILO could not write these files of its own as it closed:</source>
        <translation>Halvora ILO は終了時に次の自身のファイルを書き込めませんでした:</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>画像ファイル (%1)</translation>
    </message>
    <message>
        <source>Video Files (%1)</source>
        <translation>動画ファイル (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>All Media Files (%1);;Image Files (%2);;Video Files (%3);;All Files (*)</source>
        <translation>すべてのメディアファイル (%1);;画像ファイル (%2);;動画ファイル (%3);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Another save is still running.</source>
        <translation>別の保存がまだ実行中です。</translation>
    </message>
    <message>
        <source>Messages dropped because they came faster than they can be applied (the newest value of each setting is applied once a frame): %1.</source>
        <translation>適用できる速さを超えて届いたため破棄されたメッセージ（各設定の最新の値が1フレームに1回適用されます）: %1。</translation>
    </message>
    <message>
        <source>Messages refused from computers off the adapter's network: %1.</source>
        <translation>アダプターのネットワーク外のコンピューターから拒否されたメッセージ: %1。</translation>
    </message>
    <message>
        <source>Messages the system dropped before they were read (they came faster than they can be read): %1.</source>
        <translation>読み取られる前にシステムが破棄したメッセージ (読み取れる速さを超えて届きました): %1。</translation>
    </message>
</context>
<context>
    <name>MediaFile</name>
    <message>
        <source>%1 cannot be played as a video: %2.</source>
        <translation>%1 は動画として再生できません: %2。</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>読み込めません (%1)</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>映像が含まれていません</translation>
    </message>
    <message>
        <source>its pictures do not decode</source>
        <translation>映像をデコードできません</translation>
    </message>
    <message>
        <source>its pictures do not decode (%1)</source>
        <translation>映像をデコードできません (%1)</translation>
    </message>
    <message>
        <source>%1 cannot be played as a sound: it cannot be read.</source>
        <translation>%1 は音声として再生できません: 読み込めません。</translation>
    </message>
    <message>
        <source>%1 cannot be played as a sound: it cannot be read (%2).</source>
        <translation>%1 は音声として再生できません: 読み込めません (%2)。</translation>
    </message>
    <message>
        <source>%1 cannot be played as a sound: it holds no sound.</source>
        <translation>%1 は音声として再生できません: 音声が含まれていません。</translation>
    </message>
    <message>
        <source>%1 cannot be played as a sound: its sound does not decode.</source>
        <translation>%1 は音声として再生できません: 音声をデコードできません。</translation>
    </message>
    <message>
        <source>it is not there</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>The video %1 was not found.</source>
        <translation>動画 %1 が見つかりません。</translation>
    </message>
    <message>
        <source>The sound %1 was not found.</source>
        <translation>音声 %1 が見つかりません。</translation>
    </message>
    <message>
        <source>%1 cannot be added: the program plays pictures, videos and sounds, and its name does not say which it is.</source>
        <translation>%1 は追加できません: このプログラムは画像・動画・音声を再生しますが、ファイル名からどれか分かりません。</translation>
    </message>
    <message>
        <source>Unsupported file format: .%1</source>
        <translation>サポートされていないファイル形式です: .%1</translation>
    </message>
</context>
<context>
    <name>MissingVideoNotice</name>
    <message>
        <source>Video file not found: %1</source>
        <translation>ビデオファイルが見つかりません: %1</translation>
    </message>
    <message>
        <source>These videos play as black until their files are back in place:</source>
        <translation>これらのビデオは、ファイルが元の場所に戻るまで黒で再生されます:</translation>
    </message>
    <message>
        <source>Video does not play: %1</source>
        <translation>再生できない動画: %1</translation>
    </message>
    <message>
        <source>These videos play as black, as their files cannot be played:</source>
        <translation>これらの動画はファイルを再生できないため黒で表示されます:</translation>
    </message>
</context>
<context>
    <name>NetworkWatchNotice</name>
    <message>
        <source>The Art-Net adapter %1 is not present: the output waits for it.</source>
        <translation>Art-Net アダプター %1 が存在しません: 出力はそれを待っています。</translation>
    </message>
    <message>
        <source>The node %1 now answers at %2; the show still sends to %3.</source>
        <translation>ノード %1 は現在 %2 で応答しています。ショーは引き続き %3 に送信しています。</translation>
    </message>
    <message>
        <source>Another controller sends to universe %1 from %2.</source>
        <translation>別のコントローラーが %2 からユニバース %1 に送信しています。</translation>
    </message>
    <message>
        <source>Another controller sends to universe %1: the node at %2 merges its data with the show's.</source>
        <translation>別のコントローラーがユニバース %1 に送信しています: %2 のノードがそのデータをショーのデータと合成しています。</translation>
    </message>
    <message>
        <source>(%1 more in the tool tip)</source>
        <translation>（ツールチップにさらに %1 件）</translation>
    </message>
</context>
<context>
    <name>NightConversionDialog</name>
    <message>
        <source>Night Cycle Conversion</source>
        <translation>ナイトサイクル変換</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Fast  -  matches the simulation background (recommended)</source>
        <translation>高速  -  シミュレーション背景に合わせる (推奨)</translation>
    </message>
    <message>
        <source>Native  -  full source resolution, archival quality (slower)</source>
        <translation>ネイティブ  -  ソースの最大解像度、保存用品質 (低速)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>開始しています…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelling, please wait...</source>
        <translation>キャンセルしています。お待ちください…</translation>
    </message>
    <message>
        <source>Generate a 12-hour night cycle for:
%1</source>
        <translation>次の 12 時間ナイトサイクルを生成:
%1</translation>
    </message>
    <message>
        <source>First-time setup: about %1 of AI models will be downloaded.
This happens only once and requires an internet connection.</source>
        <translation>初回セットアップ: 約 %1 の AI モデルをダウンロードします。
これは一度だけで、インターネット接続が必要です。</translation>
    </message>
    <message>
        <source>Download &amp;&amp; Start</source>
        <translation>ダウンロードして開始</translation>
    </message>
    <message>
        <source>Estimated time: %1</source>
        <translation>推定時間: %1</translation>
    </message>
    <message>
        <source>about %1 s</source>
        <translation>約 %1 秒</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>about %1 min</source>
        <translation>約 %1 分</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>about %1 h</source>
        <translation>約 %1 時間</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 時間</translation>
    </message>
</context>
<context>
    <name>NightConverterDialog</name>
    <message>
        <source>Image Adjuster</source>
        <translation>画像アジャスター</translation>
    </message>
    <message>
        <source>Image Path:</source>
        <translation>画像パス:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Image Adjustments</source>
        <translation>画像調整</translation>
    </message>
    <message>
        <source>Please select an image.</source>
        <translation>画像を選択してください。</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>画像を書き出す</translation>
    </message>
    <message>
        <source>Use This Image</source>
        <translation>この画像を使用</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>画像ファイル (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>画像を読み込めませんでした。</translation>
    </message>
    <message>
        <source>There is no processed image to save.</source>
        <translation>保存する処理済み画像がありません。</translation>
    </message>
    <message>
        <source>The processed image could not be saved:</source>
        <translation>処理済み画像を保存できませんでした:</translation>
    </message>
    <message>
        <source>There is no processed image to export.</source>
        <translation>書き出す処理済み画像がありません。</translation>
    </message>
    <message>
        <source>Save Image at Original Scale</source>
        <translation>画像を元のサイズで保存</translation>
    </message>
    <message>
        <source>Image File (*.%1)</source>
        <translation>画像ファイル (*.%1)</translation>
    </message>
    <message>
        <source>An error occurred while saving the file. Check the write permissions.</source>
        <translation>ファイルの保存中にエラーが発生しました。書き込み権限を確認してください。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>The image was exported:</source>
        <translation>画像を書き出しました:</translation>
    </message>
    <message>
        <source>The image could not be opened.</source>
        <translation>画像を開けませんでした。</translation>
    </message>
</context>
<context>
    <name>NightCycleController</name>
    <message>
        <source>Night Cycle (AI)</source>
        <translation>ナイトサイクル (AI)</translation>
    </message>
    <message>
        <source>Internal error: no core.</source>
        <translation>内部エラー: コアがありません。</translation>
    </message>
    <message>
        <source>Please save or open a project first.
Converted frames are stored in the project's Patch folder.</source>
        <translation>先にプロジェクトを保存するか開いてください。
変換したフレームはプロジェクトの Patch フォルダーに保存されます。</translation>
    </message>
    <message>
        <source>No background image in the simulation.</source>
        <translation>シミュレーションに背景画像がありません。</translation>
    </message>
    <message>
        <source>The night cycle currently supports a single background image.
This patch contains %1 images.</source>
        <translation>ナイトサイクルは現在、背景画像 1 枚のみに対応しています。
このパッチには %1 枚の画像があります。</translation>
    </message>
    <message>
        <source>No patch image has been confirmed yet.
Use "Add Image" in the Patch window first.</source>
        <translation>確定済みのパッチ画像がまだありません。
先にパッチウィンドウの「画像を追加」を使用してください。</translation>
    </message>
    <message>
        <source>The patch image no longer exists:
%1</source>
        <translation>パッチ画像が存在しません:
%1</translation>
    </message>
    <message>
        <source>Night Cycle</source>
        <translation>ナイトサイクル</translation>
    </message>
    <message>
        <source>Night Cycle - Update available</source>
        <translation>ナイトサイクル - 更新があります</translation>
    </message>
    <message>
        <source>A newer version of the AI service is available (%1).

Update now? Choosing "No" keeps using the installed version.</source>
        <translation>AI サービスの新しいバージョン (%1) があります。

今すぐ更新しますか?「いいえ」を選ぶと、インストール済みのバージョンを引き続き使用します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;AI night conversion needs to be installed.&lt;/b&gt;&lt;br&gt;&lt;br&gt;The AI service is not bundled with the installer because of its size. It will be downloaded once and reused afterwards.&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Download size:&amp;nbsp;&amp;nbsp;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Disk space after install:&amp;nbsp;&amp;nbsp;&lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;Install folder:&amp;nbsp;&amp;nbsp;%3&lt;br&gt;&lt;br&gt;The AI models themselves (about 1.4-5.7 GB) are downloaded separately on first conversion.&lt;br&gt;&lt;br&gt;Do you want to download it now?</source>
        <translation>&lt;b&gt;AI ナイト変換をインストールする必要があります。&lt;/b&gt;&lt;br&gt;&lt;br&gt;AI サービスはサイズが大きいため、インストーラーには含まれていません。一度ダウンロードすれば、その後は再利用されます。&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;ダウンロードサイズ:&amp;nbsp;&amp;nbsp;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;インストール後のディスク使用量:&amp;nbsp;&amp;nbsp;&lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;インストール先:&amp;nbsp;&amp;nbsp;%3&lt;br&gt;&lt;br&gt;AI モデル本体 (約 1.4～5.7 GB) は初回の変換時に別途ダウンロードされます。&lt;br&gt;&lt;br&gt;今すぐダウンロードしますか?</translation>
    </message>
    <message>
        <source>Night Cycle - Install AI Service</source>
        <translation>ナイトサイクル - AI サービスのインストール</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>ダウンロードを準備しています…</translation>
    </message>
    <message>
        <source>AI service installed.</source>
        <translation>AI サービスをインストールしました。</translation>
    </message>
    <message>
        <source>Night Cycle - Install failed</source>
        <translation>ナイトサイクル - インストール失敗</translation>
    </message>
    <message>
        <source>Night Cycle - Update failed</source>
        <translation>ナイトサイクル - 更新失敗</translation>
    </message>
    <message>
        <source>The installed AI service could not be removed, so the update was not applied and the previous version is still in use:
%1

A file in that folder is still in use. Close the application, delete the folder manually, and start the conversion again.</source>
        <translation>インストール済みの AI サービスを削除できなかったため、更新は適用されず、以前のバージョンを引き続き使用しています:
%1

そのフォルダー内のファイルがまだ使用中です。アプリケーションを終了し、フォルダーを手動で削除してから、変換をもう一度開始してください。</translation>
    </message>
    <message>
        <source>Night Cycle - Reinstall AI Service</source>
        <translation>ナイトサイクル - AI サービスの再インストール</translation>
    </message>
    <message>
        <source>Delete and reinstall</source>
        <translation>削除して再インストール</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The folder could not be removed:
%1

It may still be in use. Close the application, delete the folder manually, and try again.</source>
        <translation>フォルダーを削除できませんでした:
%1

まだ使用中の可能性があります。アプリケーションを終了し、フォルダーを手動で削除してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Starting AI service...</source>
        <translation>AI サービスを起動しています…</translation>
    </message>
    <message>
        <source>Could not reach the conversion service:
%1</source>
        <translation>変換サービスに接続できませんでした:
%1</translation>
    </message>
    <message>
        <source>Preparing conversion service...</source>
        <translation>変換サービスを準備しています…</translation>
    </message>
    <message>
        <source>Could not start: %1</source>
        <translation>開始できませんでした: %1</translation>
    </message>
    <message>
        <source>Downloading %1  -  %2%  (%3 / %4 MB)</source>
        <translation>%1 をダウンロード中  -  %2%  (%3 / %4 MB)</translation>
    </message>
    <message>
        <source>Downloading %1  -  %2%</source>
        <translation>%1 をダウンロード中  -  %2%</translation>
    </message>
    <message>
        <source>Time slot %1 done  (%2 / %3)  -  %4% overall</source>
        <translation>時間帯 %1 完了  (%2 / %3)  -  全体 %4%</translation>
    </message>
    <message>
        <source>Processing time slot %1  (%2 / %3)  -  %4% overall</source>
        <translation>時間帯 %1 を処理中  (%2 / %3)  -  全体 %4%</translation>
    </message>
    <message>
        <source>Conversion failed: %1</source>
        <translation>変換に失敗しました: %1</translation>
    </message>
    <message>
        <source>Saving frames to the project...</source>
        <translation>フレームをプロジェクトに保存しています…</translation>
    </message>
    <message>
        <source>Frames were saved but could not be loaded from:
%1</source>
        <translation>フレームは保存されましたが、次の場所から読み込めませんでした:
%1</translation>
    </message>
    <message>
        <source>Could not save frames: %1</source>
        <translation>フレームを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Running for %1</source>
        <translation>実行時間 %1</translation>
    </message>
    <message>
        <source>  -  no update from the AI service for %1. It may still be working; press Cancel to stop it.</source>
        <translation>  -  AI サービスから %1 の間応答がありません。処理中の可能性があります。停止するには「キャンセル」を押してください。</translation>
    </message>
    <message>
        <source>  -  no update from the AI service for %1</source>
        <translation>  -  AI サービスから %1 の間応答がありません</translation>
    </message>
    <message>
        <source>Night cycle is ready. 12 frames loaded.</source>
        <translation>ナイトサイクルの準備ができました。12 フレームを読み込みました。</translation>
    </message>
    <message>
        <source>The frames were saved; the night cycle is switched off.</source>
        <translation>フレームを保存しました。ナイトサイクルはオフになっています。</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 時間 %2 分</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <source>

What you put there yourself stays: %1 files  -  %2 MB.</source>
        <translation>

ご自身で置いたものは残ります: %1 ファイル  -  %2 MB。</translation>
    </message>
    <message>
        <source>The existing AI service files must be removed before the new version can be installed.

The AI service's files to be deleted from:
%1

%2 files  -  %3 MB%4

This cannot be undone. The new package (%5) will then be downloaded.</source>
        <translation>新しいバージョンをインストールする前に、既存の AI サービスのファイルを削除する必要があります。

削除する AI サービスのファイルの場所:
%1

%2 ファイル  -  %3 MB%4

この操作は元に戻せません。その後、新しいパッケージ (%5) をダウンロードします。</translation>
    </message>
</context>
<context>
    <name>OffsetResizeDialog</name>
    <message>
        <source>Offset / Resize</source>
        <translation>オフセット / サイズ変更</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OlderCopyNotice</name>
    <message>
        <source>Auto start opened an older copy of the show: %1 was saved later, on %2.</source>
        <translation>自動起動で古いショーのコピーが開かれました: %1 はその後 %2 に保存されています。</translation>
    </message>
    <message>
        <source>The show was copied for the next automatic start before its project was last saved:
%1
Open that project to play it as saved; while auto start is on, it is kept for the next start.</source>
        <translation>このショーは、プロジェクトが最後に保存される前に次回の自動起動用にコピーされたものです:
%1
保存されたとおりに再生するには、そのプロジェクトを開いてください。自動起動が有効な間、次回の起動のために保持されます。</translation>
    </message>
</context>
<context>
    <name>OpenWindow</name>
    <message>
        <source>version: %1</source>
        <translation>バージョン: %1</translation>
    </message>
    <message>
        <source>Welcome to Halvora ILO</source>
        <translation>Halvora ILO へようこそ</translation>
    </message>
    <message>
        <source>HALVORA ILO</source>
        <translation>HALVORA ILO</translation>
    </message>
    <message>
        <source>   New</source>
        <translation>   新規</translation>
    </message>
    <message>
        <source>  Open</source>
        <translation>  開く</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>プロジェクト名:</translation>
    </message>
    <message>
        <source>Project Folder:  </source>
        <translation>プロジェクトフォルダー:  </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>.hproj</source>
        <translation>.hproj</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Recent Projects</source>
        <translation>最近のプロジェクト</translation>
    </message>
    <message>
        <source>Preparing for update...</source>
        <translation>更新を準備しています…</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>✔ Disable Auto Start</source>
        <translation>✔ 自動起動を無効化</translation>
    </message>
    <message>
        <source>Enable Auto Start</source>
        <translation>自動起動を有効化</translation>
    </message>
    <message>
        <source>Project Not Found</source>
        <translation>プロジェクトが見つかりません</translation>
    </message>
    <message>
        <source>The selected project file could not be found or has been moved.</source>
        <translation>選択したプロジェクトファイルが見つからないか、移動されています。</translation>
    </message>
    <message>
        <source>Should this entry be removed from the recent projects list?</source>
        <translation>このエントリを最近のプロジェクト一覧から削除しますか?</translation>
    </message>
    <message>
        <source>Open Halvora Project File</source>
        <translation>Halvora プロジェクトファイルを開く</translation>
    </message>
    <message>
        <source>Halvora Files (*.hproj)</source>
        <translation>Halvora ファイル (*.hproj)</translation>
    </message>
    <message>
        <source>Project Directory</source>
        <translation>プロジェクトフォルダー</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Could not create project directory: </source>
        <translation>プロジェクトフォルダーを作成できませんでした: </translation>
    </message>
    <message>
        <source>✔ Enable Auto Start</source>
        <translation>✔ 自動起動を有効化</translation>
    </message>
    <message>
        <source>Disable Auto Start</source>
        <translation>自動起動を無効化</translation>
    </message>
    <message>
        <source>Invalid Project Name!</source>
        <translation>無効なプロジェクト名です!</translation>
    </message>
    <message>
        <source>Empty Directory!</source>
        <translation>フォルダーが空です!</translation>
    </message>
    <message>
        <source>Directory is not found!</source>
        <translation>フォルダーが見つかりません!</translation>
    </message>
    <message>
        <source>Halvora ILO Update</source>
        <translation>Halvora ILO アップデート</translation>
    </message>
    <message>
        <source>Details are written to:</source>
        <translation>詳細の書き込み先:</translation>
    </message>
    <message>
        <source>There is a new available version! Do you want to update?</source>
        <translation>新しいバージョンがあります。更新しますか?</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>更新を確認…</translation>
    </message>
    <message>
        <source>Installed version: %1</source>
        <translation>インストール済みのバージョン: %1</translation>
    </message>
    <message>
        <source>Published version: %1</source>
        <translation>公開中のバージョン: %1</translation>
    </message>
    <message>
        <source>Halvora ILO is up to date.</source>
        <translation>Halvora ILO は最新です。</translation>
    </message>
    <message>
        <source>This build is newer than the published version.</source>
        <translation>このビルドは公開中のバージョンより新しいです。</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>更新サーバーに接続できませんでした。</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>理由: %1</translation>
    </message>
    <message>
        <source>A new version of Halvora ILO is available.</source>
        <translation>Halvora ILO の新しいバージョンがあります。</translation>
    </message>
    <message>
        <source>Available version: %1</source>
        <translation>利用可能なバージョン: %1</translation>
    </message>
    <message>
        <source>Do you want to update?</source>
        <translation>更新しますか?</translation>
    </message>
    <message>
        <source>Your show keeps running. Nothing changes until you choose to update.</source>
        <translation>ショーはそのまま続行します。更新を選ぶまで何も変わりません。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Update...</source>
        <translation>更新…</translation>
    </message>
    <message>
        <source>Halvora ILO will close to install the update.</source>
        <translation>更新をインストールするため Halvora ILO を終了します。</translation>
    </message>
    <message>
        <source>Auto Start project</source>
        <translation>自動起動プロジェクト</translation>
    </message>
    <message>
        <source>Untitled project</source>
        <translation>無題のプロジェクト</translation>
    </message>
    <message>
        <source>The open project %1 will be saved first. Then Halvora ILO closes and the updater starts.</source>
        <translation>開いているプロジェクト %1 を先に保存します。その後 Halvora ILO が終了し、アップデーターが起動します。</translation>
    </message>
    <message>
        <source>Output (Art-Net, playback, schedules) stops until Halvora ILO starts again.</source>
        <translation>出力 (Art-Net、再生、スケジュール) は Halvora ILO が再起動するまで停止します。</translation>
    </message>
    <message>
        <source>Do you want to save the project and update now?</source>
        <translation>プロジェクトを保存して今すぐ更新しますか?</translation>
    </message>
    <message>
        <source>Save and Update</source>
        <translation>保存して更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Halvora ILO closes and the updater starts.</source>
        <translation>Halvora ILO が終了し、アップデーターが起動します。</translation>
    </message>
    <message>
        <source>Do you want to update now?</source>
        <translation>今すぐ更新しますか?</translation>
    </message>
    <message>
        <source>Close and Update</source>
        <translation>終了して更新</translation>
    </message>
    <message>
        <source>The project could not be saved, so the update was cancelled. Nothing was closed.</source>
        <translation>プロジェクトを保存できなかったため、更新を中止しました。何も閉じていません。</translation>
    </message>
    <message>
        <source>Internet connection could not be established! Please check your connection and try again.</source>
        <translation>インターネットに接続できませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Administrator confirmation required</source>
        <translation>管理者の確認が必要です</translation>
    </message>
    <message>
        <source>Halvora ILO is installed in a protected folder.</source>
        <translation>Halvora ILO は保護されたフォルダーにインストールされています。</translation>
    </message>
    <message>
        <source>Installing this update will ask Windows for a one-time administrator confirmation. Halvora ILO itself does not need to run as administrator otherwise.

Continue?</source>
        <translation>この更新をインストールすると、システムが一度だけ管理者の確認を求めます。それ以外に Halvora ILO を管理者として実行する必要はありません。

続行しますか?</translation>
    </message>
    <message>
        <source>The update could not be started. Check the internet connection and try again.</source>
        <translation>更新を開始できませんでした。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>An error occurred while loading the project file.</source>
        <translation>プロジェクトファイルの読み込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>フォルダーを作成</translation>
    </message>
    <message>
        <source>The folder %1 does not exist yet. Do you want to create it?</source>
        <translation>フォルダー %1 はまだ存在しません。作成しますか?</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>No update server is configured, so updates cannot be checked.</source>
        <translation>更新サーバーが設定されていないため、更新を確認できません。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>This is a folder, not a project file.</source>
        <translation>これはフォルダーで、プロジェクトファイルではありません。</translation>
    </message>
    <message>
        <source>Only project files (.hproj) are opened at start. Open patch, playlist and animation files in their editors.</source>
        <translation>起動時に開くのはプロジェクトファイル (.hproj) だけです。パッチ、プレイリスト、アニメーションのファイルはそれぞれのエディターで開いてください。</translation>
    </message>
    <message>
        <source>Only one project is opened at a time: the first one named.</source>
        <translation>一度に開くプロジェクトは 1 つだけです (最初に指定したもの)。</translation>
    </message>
    <message>
        <source>Files Not Opened</source>
        <translation>開かれなかったファイル</translation>
    </message>
    <message>
        <source>These files named on the command line were not opened.</source>
        <translation>コマンドラインで指定された次のファイルは開かれませんでした。</translation>
    </message>
    <message>
        <source>The project could not be saved, so Halvora ILO stays open. Save the project in another place, then close Halvora ILO to let the update finish.</source>
        <translation>プロジェクトを保存できなかったため、Halvora ILO は開いたままです。プロジェクトを別の場所に保存してから Halvora ILO を閉じ、更新を完了してください。</translation>
    </message>
    <message>
        <source>Auto-Start Error</source>
        <translation>自動起動エラー</translation>
    </message>
    <message>
        <source>The auto-start project is corrupt or unreadable. The program will start normally.</source>
        <translation>自動起動プロジェクトが壊れているか読み取れません。プログラムは通常どおり起動します。</translation>
    </message>
    <message>
        <source>The auto start setting could not be saved.</source>
        <translation>自動起動の設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>Auto start found no show to open. Open or create a project: while auto start is on, it is kept for the next start.</source>
        <translation>自動起動で開くショーが見つかりませんでした。プロジェクトを開くか作成してください。自動起動が有効な間、次回の起動のために保存されます。</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Patch AutoSave</source>
        <translation>パッチの自動保存</translation>
    </message>
    <message>
        <source>Automatically save a recovery checkpoint</source>
        <translation>復元ポイントを自動保存する</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分</translation>
    </message>
    <message>
        <source>Load Last AutoSaved Patch</source>
        <translation>最後に自動保存したパッチを読み込む</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>間隔:</translation>
    </message>
    <message>
        <source>The checkpoint is only offered automatically after an unexpected shutdown. When you close the patch editor yourself, nothing is restored unless you load it from here.</source>
        <translation>復元ポイントは予期しない終了の後にのみ自動で提示されます。パッチエディターを自分で閉じた場合は、ここから読み込まない限り何も復元されません。</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>パッチ</translation>
    </message>
    <message>
        <source>Corvane Channel Limit</source>
        <translation>Corvane チャンネル上限</translation>
    </message>
    <message>
        <source> channels</source>
        <translation> チャンネル</translation>
    </message>
    <message>
        <source>Warn above</source>
        <translation>警告する上限</translation>
    </message>
    <message>
        <source>When a fixture would push a corvane past this many channels, Halvora ILO asks what to do before creating it. You can add it anyway, move the overflow into a new corvane automatically, or cancel and choose a target yourself.

This is a warning threshold, not a hard limit.</source>
        <translation>灯体を追加すると Corvane がこのチャンネル数を超える場合、Halvora ILO は作成前に対応を確認します。そのまま追加する、超過分を新しい Corvane へ自動で移す、またはキャンセルして自分で追加先を選ぶ、のいずれかを選べます。

これは警告のしきい値であり、厳密な上限ではありません。</translation>
    </message>
    <message>
        <source>No autosaved patch is available.</source>
        <translation>自動保存されたパッチはありません。</translation>
    </message>
    <message>
        <source>Last autosave: %1
%2</source>
        <translation>最後の自動保存: %1
%2</translation>
    </message>
    <message>
        <source>Plain Art-Net (output device "Art-Net") carries at most 512 channels per corvane, because a standard node takes one universe: its patches ask above 512 channels even when this value is higher, and a corvane kept above 512 sends only its first 512 channels. This value sets a lower limit for plain Art-Net, and the limit for the other output devices.</source>
        <translation>通常の Art-Net (出力デバイス「Art-Net」) は、標準のノードが受け取るのが 1 ユニバースのため、Corvane あたり最大 512 チャンネルを送ります。この値が大きくても、そのパッチでは 512 チャンネルを超えると確認が表示され、512 を超えたままの Corvane は最初の 512 チャンネルだけを送ります。この値は、通常の Art-Net ではより低い上限を、その他の出力デバイスでは上限を設定します。</translation>
    </message>
    <message>
        <source>While auto start is on, the show that the next start opens is saved at this interval too.</source>
        <translation>自動起動が有効な間は、次回の起動で開くショーもこの間隔で保存されます。</translation>
    </message>
    <message>
        <source>Remote Control (OSC)</source>
        <translation>リモートコントロール (OSC)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Every address</source>
        <translation>すべてのアドレス</translation>
    </message>
    <message>
        <source>Only %1 (%2)</source>
        <translation>%1 のみ (%2)</translation>
    </message>
    <message>
        <source>Only %1 (%2), not present now</source>
        <translation>%1 のみ (%2)、現在ありません</translation>
    </message>
    <message>
        <source>Listen on UDP port %1:</source>
        <translation>UDP ポート %1 で受信:</translation>
    </message>
    <message>
        <source>Every computer that reaches a listening address can change the show by OSC. Choose one adapter to take messages only from its network (the loopback adapter: only from this computer), or turn remote control off. Every value it sends is kept within what the settings windows offer.</source>
        <translation>受信中のアドレスに届くコンピューターはすべて、OSC でショーを変更できます。アダプターを 1 つ選ぶとそのネットワークからのメッセージだけを受け取ります (ループバックアダプターならこのコンピューターからのみ)。リモートコントロールをオフにすることもできます。送られた値はすべて、設定ウィンドウで設定できる範囲に収められます。</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
</context>
<context>
    <name>OwnFiles</name>
    <message>
        <source>The list of recent projects</source>
        <translation>最近使ったプロジェクトの一覧</translation>
    </message>
    <message>
        <source>The settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The patch editor's recovery copy</source>
        <translation>パッチエディターの復元用コピー</translation>
    </message>
    <message>
        <source>The AutoSave copy of the project</source>
        <translation>プロジェクトの AutoSave コピー</translation>
    </message>
    <message>
        <source>%1 could not be written: %2 (%3). It stays as it was.</source>
        <translation>%1 を書き込めませんでした: %2（%3）。以前のままです。</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
</context>
<context>
    <name>PacketFilter</name>
    <message>
        <source>source or destination</source>
        <translation>送信元または宛先</translation>
    </message>
    <message>
        <source>Connectives:</source>
        <translation>結合子:</translation>
    </message>
    <message>
        <source>Operators:</source>
        <translation>演算子:</translation>
    </message>
    <message>
        <source>A word typed without a field name is searched for in the Info column.</source>
        <translation>フィールド名なしで入力した語は「情報」列で検索されます。</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>例:</translation>
    </message>
    <message>
        <source>Unexpected token: %1</source>
        <translation>予期しない語句: %1</translation>
    </message>
    <message>
        <source>Filter is nested too deeply (more than %1 levels).</source>
        <translation>フィルターの入れ子が深すぎます (%1 段を超えています)。</translation>
    </message>
    <message>
        <source>Filter has too many terms (more than %1 joins).</source>
        <translation>フィルターの項が多すぎます (結合が %1 を超えています)。</translation>
    </message>
    <message>
        <source>Unexpected end of filter.</source>
        <translation>フィルターが途中で終わっています。</translation>
    </message>
    <message>
        <source>Missing ')'.</source>
        <translation>')' がありません。</translation>
    </message>
    <message>
        <source>Missing value after '%1'.</source>
        <translation>'%1' の後に値がありません。</translation>
    </message>
</context>
<context>
    <name>PacketLog::PacketJournal</name>
    <message>
        <source>Packet journal buffer could not be allocated.</source>
        <translation>パケットジャーナルのバッファーを確保できませんでした。</translation>
    </message>
</context>
<context>
    <name>PacketLog::PacketLogModel</name>
    <message>
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>送信元</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>宛先</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>プロトコル</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>ILO (adapter)</source>
        <translation>ILO (アダプター)</translation>
    </message>
</context>
<context>
    <name>PacketLog::PacketLogWindow</name>
    <message>
        <source>Network Log</source>
        <translation>ネットワークログ</translation>
    </message>
    <message>
        <source>Log every data packet</source>
        <translation>すべてのデータパケットを記録</translation>
    </message>
    <message>
        <source>Filter syntax help</source>
        <translation>フィルター構文のヘルプ</translation>
    </message>
    <message>
        <source>Follow last row</source>
        <translation>最終行を追従</translation>
    </message>
    <message>
        <source>Adapter:</source>
        <translation>アダプター:</translation>
    </message>
    <message>
        <source>Select a packet above, then a field on the left.</source>
        <translation>上のパケットを選び、次に左のフィールドを選択してください。</translation>
    </message>
    <message>
        <source>New log</source>
        <translation>新しいログ</translation>
    </message>
    <message>
        <source>Open log</source>
        <translation>ログを開く</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>ログを保存</translation>
    </message>
    <message>
        <source>Save log as</source>
        <translation>名前を付けてログを保存</translation>
    </message>
    <message>
        <source>Start capturing</source>
        <translation>キャプチャを開始</translation>
    </message>
    <message>
        <source>Stop capturing</source>
        <translation>キャプチャを停止</translation>
    </message>
    <message>
        <source>Off: control packets and every failure are always logged; repeated successful ArtDmx packets are collapsed to one row per second.
On: every packet gets its own row (very high volume during a show).</source>
        <translation>オフ: 制御パケットとすべての失敗は常に記録されます。成功した ArtDmx パケットの繰り返しは 1 秒に 1 行にまとめられます。
オン: すべてのパケットが 1 行ずつ記録されます (ショー中は非常に大量になります)。</translation>
    </message>
    <message>
        <source>Display filter   e.g.  ilo.outcome == failed || ilo.outcome == notsent</source>
        <translation>表示フィルター   例:  ilo.outcome == failed</translation>
    </message>
    <message>
        <source>Keeps the view pinned to the newest packet.
Turns itself off as soon as you scroll up or click a row, so inspecting a packet is never interrupted by incoming traffic.</source>
        <translation>表示を最新のパケットに固定します。
上にスクロールするか行をクリックするとすぐにオフになるため、パケットの確認中に受信トラフィックで中断されることはありません。</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>受信</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Recorded by</source>
        <translation>記録元</translation>
    </message>
    <message>
        <source>libpcap capture</source>
        <translation>libpcap キャプチャ</translation>
    </message>
    <message>
        <source>Halvora ILO (own socket)</source>
        <translation>Halvora ILO (自身のソケット)</translation>
    </message>
    <message>
        <source>Wire length</source>
        <translation>ワイヤ長</translation>
    </message>
    <message>
        <source>Captured bytes</source>
        <translation>キャプチャしたバイト数</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>送信元</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>宛先</translation>
    </message>
    <message>
        <source>UDP port</source>
        <translation>UDP ポート</translation>
    </message>
    <message>
        <source>Opcode</source>
        <translation>オペコード</translation>
    </message>
    <message>
        <source>Port address (universe)</source>
        <translation>ポートアドレス (ユニバース)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>シーケンス</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>物理</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>送信結果</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>エラーコード</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>意味</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>理由</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注記</translation>
    </message>
    <message>
        <source>This packet never reached the IP stack, so it cannot appear in Wireshark or any other capture tool.</source>
        <translation>このパケットは IP スタックに到達していないため、Wireshark などのキャプチャツールには表示されません。</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>%1 bytes captured</source>
        <translation>%1 バイトをキャプチャ</translation>
    </message>
    <message>
        <source>No bytes were captured: the packet was abandoned before it was built.
</source>
        <translation>バイトはキャプチャされていません: パケットは作成前に破棄されました。
</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>フィールド</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Capturing</source>
        <translation>キャプチャ中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>(ILO + adapter)</source>
        <translation>(ILO + アダプター)</translation>
    </message>
    <message>
        <source>(ILO only)</source>
        <translation>(ILO のみ)</translation>
    </message>
    <message>
        <source>%1 packets</source>
        <translation>%1 パケット</translation>
    </message>
    <message>
        <source>(%1 shown)</source>
        <translation>(%1 件表示)</translation>
    </message>
    <message>
        <source>%1 failed / not sent</source>
        <translation>%1 件失敗 / 未送信</translation>
    </message>
    <message>
        <source>%1 dropped (buffer full)</source>
        <translation>%1 件破棄 (バッファーが満杯)</translation>
    </message>
    <message>
        <source>Open Network Log</source>
        <translation>ネットワークログを開く</translation>
    </message>
    <message>
        <source>The network log could not be opened.</source>
        <translation>ネットワークログを開けませんでした。</translation>
    </message>
    <message>
        <source>Save Network Log</source>
        <translation>ネットワークログを保存</translation>
    </message>
    <message>
        <source>The network log could not be saved.</source>
        <translation>ネットワークログを保存できませんでした。</translation>
    </message>
    <message>
        <source>Adapter capture unavailable: libpcap does not expose an interface with this address. Halvora ILO's own packet log is running.</source>
        <translation>アダプターキャプチャは使用できません: libpcap にこのアドレスのインターフェースがありません。Halvora ILO 自身のパケットログは動作中です。</translation>
    </message>
    <message>
        <source>Adapter capture</source>
        <translation>アダプターキャプチャ</translation>
    </message>
    <message>
        <source>Adapter capture could not be started:
%1

Halvora ILO's own packet log is still running, including packets that were never sent.</source>
        <translation>アダプターキャプチャを開始できませんでした:
%1

Halvora ILO 自身のパケットログは、送信されなかったパケットも含めて動作を続けています。</translation>
    </message>
    <message>
        <source>Capture rights required</source>
        <translation>キャプチャ権限が必要です</translation>
    </message>
    <message>
        <source>Adapter capture needs the packet capture capabilities.</source>
        <translation>アダプターキャプチャにはパケットキャプチャの権限が必要です。</translation>
    </message>
    <message>
        <source>libpcap refused to open the adapter:

%1

Grant Halvora ILO the capture capabilities once (as an administrator), then start it again:

    %2

Halvora ILO's own packet log works without this and is already running.</source>
        <translation>libpcap がアダプターを開けませんでした:

%1

一度だけ (管理者として) Halvora ILO にキャプチャ権限を与えてから、もう一度起動してください:

    %2

Halvora ILO 自身のパケットログはこれがなくても動作し、すでに実行中です。</translation>
    </message>
    <message>
        <source>Display filter syntax</source>
        <translation>表示フィルターの構文</translation>
    </message>
    <message>
        <source>%1 rows: %2 logged by ILO + %3 captured at the adapter</source>
        <translation>%1 行: ILO の記録 %2 + アダプターでのキャプチャ %3</translation>
    </message>
    <message>
        <source>Halvora Network Log (*.hlog)</source>
        <translation>Halvora ネットワークログ (*.hlog)</translation>
    </message>
    <message>
        <source>There is nothing to save.</source>
        <translation>保存するものがありません。</translation>
    </message>
    <message>
        <source>Log Saved</source>
        <translation>ログを保存しました</translation>
    </message>
    <message>
        <source>The network log was saved.</source>
        <translation>ネットワークログを保存しました。</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Save Network Log As</source>
        <translation>名前を付けてネットワークログを保存</translation>
    </message>
    <message>
        <source>Unsaved Network Log</source>
        <translation>未保存のネットワークログ</translation>
    </message>
    <message>
        <source>The captured network log has not been saved.</source>
        <translation>キャプチャしたネットワークログは保存されていません。</translation>
    </message>
    <message>
        <source>The temporary copy is deleted when Halvora ILO closes, so the log will be lost unless you save it now.</source>
        <translation>一時コピーは Halvora ILO の終了時に削除されるため、今保存しないとログは失われます。</translation>
    </message>
    <message>
        <source>Offset %1, 1 byte

</source>
        <translation>オフセット %1、1 バイト

</translation>
    </message>
    <message>
        <source>Offset %1, %2 bytes

</source>
        <translation>オフセット %1、%2 バイト

</translation>
    </message>
    <message>
        <source>Its one whole record was opened.</source>
        <translation>完全なレコード 1 件を開きました。</translation>
    </message>
    <message>
        <source>Its %1 whole records were opened.</source>
        <translation>完全なレコード %1 件を開きました。</translation>
    </message>
    <message>
        <source>The last byte of the file was left out.</source>
        <translation>ファイル末尾の 1 バイトは読み込んでいません。</translation>
    </message>
    <message>
        <source>The last %1 bytes of the file were left out.</source>
        <translation>ファイル末尾の %1 バイトは読み込んでいません。</translation>
    </message>
    <message>
        <source>The network log ends inside a record: it was cut short while it was written or copied.</source>
        <translation>ネットワークログがレコードの途中で終わっています。書き込みまたはコピーの途中で切れています。</translation>
    </message>
    <message>
        <source>1 packet</source>
        <translation>1 パケット</translation>
    </message>
    <message>
        <source>The file holds the latest %1 packets, those the table still shows. The capture is not marked as saved, so closing still asks about it.</source>
        <translation>ファイルには、テーブルにまだ表示されている最新の %1 個のパケットが含まれています。キャプチャは保存済みとしてマークされていないため、閉じるときに引き続き確認されます。</translation>
    </message>
    <message>
        <source>The network log was saved without the earliest packet of the capture.</source>
        <translation>ネットワークログは、キャプチャの最初のパケットを含まずに保存されました。</translation>
    </message>
    <message>
        <source>The network log was saved without the earliest %1 packets of the capture.</source>
        <translation>ネットワークログは、キャプチャの最初の %1 個のパケットを含まずに保存されました。</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>受信</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>送信済み</translation>
    </message>
    <message>
        <source>SEND FAILED</source>
        <translation>送信失敗</translation>
    </message>
    <message>
        <source>NOT SENT</source>
        <translation>未送信</translation>
    </message>
    <message>
        <source>PARTIAL WRITE</source>
        <translation>部分書き込み</translation>
    </message>
    <message>
        <source>%1 received packets lost before they were read (receive buffer full)</source>
        <translation>%1 件の受信パケットが読み取り前に失われました（受信バッファーが満杯）</translation>
    </message>
    <message>
        <source>Saving the Network Log</source>
        <translation>ネットワークログを保存しています</translation>
    </message>
    <message>
        <source>Writing the network log into %1</source>
        <translation>ネットワークログを %1 に書き込んでいます</translation>
    </message>
    <message>
        <source>%1 of %2 packets</source>
        <translation>%1 / %2 パケット</translation>
    </message>
    <message>
        <source>%1 captured in all: the table keeps the newest, a save holds every one</source>
        <translation>合計 %1 件をキャプチャ：表には最新のものだけが残り、保存するとすべてが含まれます</translation>
    </message>
</context>
<context>
    <name>PatchFile</name>
    <message>
        <source>The patch holds no valid group list ("corePatchData" is not a list).</source>
        <translation>パッチに有効なグループ一覧がありません (「corePatchData」がリストではありません)。</translation>
    </message>
    <message>
        <source>The patch is nested too deeply to be a patch file.</source>
        <translation>パッチの入れ子が深すぎるため、パッチファイルとして扱えません。</translation>
    </message>
    <message>
        <source>The list "%1" holds %2 entries; at most %3 are supported.</source>
        <translation>リスト「%1」には %2 件のエントリがあります。対応できるのは最大 %3 件です。</translation>
    </message>
    <message>
        <source>The patch holds more than %1 LEDs and kinetic items.</source>
        <translation>パッチに %1 個を超える LED とキネティック要素があります。</translation>
    </message>
    <message>
        <source>The patch file is too large (%1 bytes; at most %2).</source>
        <translation>パッチファイルが大きすぎます (%1 バイト、上限 %2)。</translation>
    </message>
    <message>
        <source>The patch file is not valid JSON: %1 (at byte %2).</source>
        <translation>パッチファイルが有効な JSON ではありません: %1 (%2 バイト目)。</translation>
    </message>
    <message>
        <source>The patch file does not hold a patch (its content is not a JSON object).</source>
        <translation>パッチファイルにパッチが含まれていません (内容が JSON オブジェクトではありません)。</translation>
    </message>
    <message>
        <source>The patch file "%1" could not be opened: %2</source>
        <translation>パッチファイル「%1」を開けませんでした: %2</translation>
    </message>
    <message>
        <source>The patch file "%1" could not be read: %2</source>
        <translation>パッチファイル「%1」を読み込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>PatchStartWindow</name>
    <message>
        <source>New Patch Project</source>
        <translation>新規パッチプロジェクト</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>プロトコル:</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>DVI</source>
        <translation>DVI</translation>
    </message>
    <message>
        <source>ART-NET</source>
        <translation>ART-NET</translation>
    </message>
    <message>
        <source>TOV6S</source>
        <translation>TOV6S</translation>
    </message>
    <message>
        <source>TOV8</source>
        <translation>TOV8</translation>
    </message>
    <message>
        <source>IVRA</source>
        <translation>IVRA</translation>
    </message>
    <message>
        <source>CADOR</source>
        <translation>CADOR</translation>
    </message>
    <message>
        <source>PELOR</source>
        <translation>PELOR</translation>
    </message>
    <message>
        <source>DRAVO</source>
        <translation>DRAVO</translation>
    </message>
    <message>
        <source>BALNO</source>
        <translation>BALNO</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>デバイス:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>New Patch</source>
        <translation>新規パッチ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Project name cannot be empty!</source>
        <translation>プロジェクト名を入力してください。</translation>
    </message>
    <message>
        <source>The system cannot find the path specified</source>
        <translation>指定されたパスが見つかりません</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告!</translation>
    </message>
    <message>
        <source>The current patch will be saved and closed.
Are you sure you want to continue?</source>
        <translation>現在のパッチを保存して閉じます。
続行してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>PatchWindow</name>
    <message>
        <source>Patch Window</source>
        <translation>パッチウィンドウ</translation>
    </message>
    <message>
        <source>Target: </source>
        <translation>対象: </translation>
    </message>
    <message>
        <source>By Insertion Order</source>
        <translation>挿入順</translation>
    </message>
    <message>
        <source>By Channel Number</source>
        <translation>チャンネル番号順</translation>
    </message>
    <message>
        <source>By Universe Number</source>
        <translation>ユニバース番号順</translation>
    </message>
    <message>
        <source>Sorting Method:</source>
        <translation>並べ替え方法:</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>ART-NET</source>
        <translation>ART-NET</translation>
    </message>
    <message>
        <source>TOV6S</source>
        <translation>TOV6S</translation>
    </message>
    <message>
        <source>TOV8</source>
        <translation>TOV8</translation>
    </message>
    <message>
        <source>IVRA</source>
        <translation>IVRA</translation>
    </message>
    <message>
        <source>CADOR</source>
        <translation>CADOR</translation>
    </message>
    <message>
        <source>PELOR</source>
        <translation>PELOR</translation>
    </message>
    <message>
        <source>DRAVO</source>
        <translation>DRAVO</translation>
    </message>
    <message>
        <source>BALNO</source>
        <translation>BALNO</translation>
    </message>
    <message>
        <source>Apply the selected device type to this patch</source>
        <translation>選択したデバイスタイプをこのパッチに適用します</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Text Content:</source>
        <translation>テキスト内容:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>No Text</source>
        <translation>テキストなし</translation>
    </message>
    <message>
        <source>3D Preview</source>
        <translation>3D プレビュー</translation>
    </message>
    <message>
        <source>Z Layers (Depth)</source>
        <translation>Z レイヤー (奥行き)</translation>
    </message>
    <message>
        <source>Fixture Layers</source>
        <translation>灯体レイヤー</translation>
    </message>
    <message>
        <source>Background Images</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>別名保存</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Create
Patch</source>
        <translation>パッチを
作成</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Align Middle</source>
        <translation>中央揃え (縦)</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>上揃え</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>X 反転</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>Y 反転</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>下揃え</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>中央揃え (横)</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Item Box</source>
        <translation>アイテム枠</translation>
    </message>
    <message>
        <source>Add  Fixture</source>
        <translation>灯体を追加</translation>
    </message>
    <message>
        <source>Remove Fixture</source>
        <translation>灯体を削除</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>グループを追加</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>グループを削除</translation>
    </message>
    <message>
        <source>Add Corvane</source>
        <translation>Corvane を追加</translation>
    </message>
    <message>
        <source>Remove Corvane</source>
        <translation>Corvane を削除</translation>
    </message>
    <message>
        <source>Select a corvane in the tree to edit its settings.</source>
        <translation>設定を編集するには、ツリーで Corvane を選択してください。</translation>
    </message>
    <message>
        <source>New Patch</source>
        <translation>新規パッチ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The patch could not be opened: the output did not pause.</source>
        <translation>パッチを開けませんでした: 出力が一時停止しませんでした。</translation>
    </message>
    <message>
        <source>Open Patch File</source>
        <translation>パッチファイルを開く</translation>
    </message>
    <message>
        <source>HPatch Files (*.hpatch)</source>
        <translation>HPatch ファイル (*.hpatch)</translation>
    </message>
    <message>
        <source>Save Patch As</source>
        <translation>パッチに名前を付けて保存</translation>
    </message>
    <message>
        <source>The group could not be added: the output did not pause.</source>
        <translation>グループを追加できませんでした: 出力が一時停止しませんでした。</translation>
    </message>
    <message>
        <source>The patch already uses %1.</source>
        <translation>このパッチはすでに %1 を使用しています。</translation>
    </message>
    <message>
        <source>Change Device</source>
        <translation>デバイスを変更</translation>
    </message>
    <message>
        <source>Change the device type of this patch from %1 to %2?

This changes the Art-Net packet dialect used for broadcast and recording. Save the patch to make it permanent.</source>
        <translation>このパッチのデバイスタイプを %1 から %2 に変更しますか?

ブロードキャストと録画で使用する Art-Net パケットの方式が変わります。変更を確定するにはパッチを保存してください。</translation>
    </message>
    <message>
        <source>The autosaved patch could not be opened.</source>
        <translation>自動保存されたパッチを開けませんでした。</translation>
    </message>
    <message>
        <source>The autosaved patch file is damaged and cannot be read.</source>
        <translation>自動保存されたパッチファイルが破損しているため読み込めません。</translation>
    </message>
    <message>
        <source>Recover AutoSaved Patch</source>
        <translation>自動保存されたパッチの復元</translation>
    </message>
    <message>
        <source>Halvora ILO did not shut down properly last time.

An autosaved patch from %1 was found.
Do you want to load it?</source>
        <translation>前回 Halvora ILO は正常に終了しませんでした。

%1 に自動保存されたパッチが見つかりました。
読み込みますか?</translation>
    </message>
    <message>
        <source>Fixtures added to cluster</source>
        <translation>灯体をクラスターに追加しました</translation>
    </message>
    <message>
        <source>One or more of the selected fixtures already belong to an existing cluster. That cluster's remaining members have been added automatically, so the new cluster will contain the whole of it.</source>
        <translation>選択した灯体の一部はすでに既存のクラスターに属しています。そのクラスターの残りのメンバーも自動的に追加したため、新しいクラスターはそのクラスター全体を含みます。</translation>
    </message>
    <message>
        <source>New Cluster</source>
        <translation>新規クラスター</translation>
    </message>
    <message>
        <source>Cluster Name:</source>
        <translation>クラスター名:</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>クラスター</translation>
    </message>
    <message>
        <source>Select Cluster Color</source>
        <translation>クラスターの色を選択</translation>
    </message>
    <message>
        <source>Rename Cluster</source>
        <translation>クラスター名を変更</translation>
    </message>
    <message>
        <source>Change Cluster Color</source>
        <translation>クラスターの色を変更</translation>
    </message>
    <message>
        <source>Legacy Project Format Detected</source>
        <translation>旧形式のプロジェクトを検出しました</translation>
    </message>
    <message>
        <source>This project was saved in an older version of Halvora Ilo. To ensure correct operation, the file needs to be converted to the new patch architecture.

Do you want to automatically convert and open this project?
(A backup of your original project file will be preserved.)</source>
        <translation>このプロジェクトは旧バージョンの Halvora Ilo で保存されています。正しく動作させるには、ファイルを新しいパッチアーキテクチャに変換する必要があります。

このプロジェクトを自動的に変換して開きますか?
(元のプロジェクトファイルのバックアップは保持されます。)</translation>
    </message>
    <message>
        <source>This image has no content to export.</source>
        <translation>この画像には書き出す内容がありません。</translation>
    </message>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>JPEG Image (*.jpeg)</source>
        <translation>JPEG 画像 (*.jpeg)</translation>
    </message>
    <message>
        <source>JPG Image (*.jpg)</source>
        <translation>JPG 画像 (*.jpg)</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>画像に名前を付けて保存</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>Image Saved</source>
        <translation>画像を保存しました</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>The image was saved successfully.</source>
        <translation>画像を保存しました。</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>画像を保存できませんでした。</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>%3 x %4 px</source>
        <translation>%3 x %4 px</translation>
    </message>
    <message>
        <source>There is no image in the patch to update.</source>
        <translation>パッチに更新できる画像がありません。</translation>
    </message>
    <message>
        <source>Aspect Ratio Mismatch</source>
        <translation>縦横比の不一致</translation>
    </message>
    <message>
        <source>The new image has a different aspect ratio</source>
        <translation>新しい画像の縦横比が異なります</translation>
    </message>
    <message>
        <source>Choose how the replacement should fit into the existing image box.</source>
        <translation>差し替え画像を既存の画像枠にどう合わせるか選択してください。</translation>
    </message>
    <message>
        <source>Current box</source>
        <translation>現在の枠</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 x %2&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 x %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>New image</source>
        <translation>新しい画像</translation>
    </message>
    <message>
        <source>&lt;b&gt;%4 x %5&lt;/b&gt;</source>
        <translation>&lt;b&gt;%4 x %5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Keep current box (%1 x %2)</source>
        <translation>現在の枠を維持 (%1 x %2)</translation>
    </message>
    <message>
        <source>Use new size (%1 x %2)</source>
        <translation>新しいサイズを使用 (%1 x %2)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The patch was not changed: the output did not pause in time.</source>
        <translation>パッチは変更されていません: 出力が時間内に一時停止しませんでした。</translation>
    </message>
    <message>
        <source>Select Image Path:</source>
        <translation>画像パスを選択:</translation>
    </message>
    <message>
        <source>The patch was converted to the new layout.

Groups: %1
Corvanes: %2  (%3 Corvane records in the old file)
Fixtures: %4  (%5 in the old file)
Pixels: %6 LEDs + %7 kinetics
Scene items: %8</source>
        <translation>パッチを新しい形式に変換しました。

グループ: %1
Corvane: %2  (旧ファイルの Corvane レコード %3 件)
灯体: %4  (旧ファイルでは %5)
ピクセル: %6 LED + %7 キネティック
シーン項目: %8</translation>
    </message>
    <message>
        <source>

%1 fixture(s) spanning more than one universe were split into parts (in the new layout every fixture belongs to one Corvane).</source>
        <translation>

複数のユニバースにまたがる %1 台の灯体を分割しました (新しい形式では各灯体が 1 つの Corvane に属します)。</translation>
    </message>
    <message>
        <source>

%1 Corvane records sharing one Art-Net address (IP + Net + Subnet + Universe) were merged under one Corvane.</source>
        <translation>

同じ Art-Net アドレス (IP + Net + Subnet + Universe) を共有する %1 件の Corvane レコードを 1 つの Corvane に統合しました。</translation>
    </message>
    <message>
        <source>

Backup of the original file:
%1</source>
        <translation>

元ファイルのバックアップ:
%1</translation>
    </message>
    <message>
        <source>

The converted patch is not saved yet; saving it asks for a new name so that the old file is not overwritten.</source>
        <translation>

変換したパッチはまだ保存されていません。旧ファイルを上書きしないよう、保存時に新しい名前を尋ねます。</translation>
    </message>
    <message>
        <source>

WARNING: the pixel count was not kept. Check the patch before using it in a show.</source>
        <translation>

警告: ピクセル数が保持されませんでした。ショーで使う前にパッチを確認してください。</translation>
    </message>
    <message>
        <source>Conversion finished (with warnings)</source>
        <translation>変換完了 (警告あり)</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>変換完了</translation>
    </message>
    <message>
        <source>Show or Hide the Pattern Lines</source>
        <translation>パターン線の表示/非表示</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>グリッドを表示</translation>
    </message>
    <message>
        <source>Show Axes</source>
        <translation>軸を表示</translation>
    </message>
    <message>
        <source>Centre the Items on the Origin</source>
        <translation>項目を原点に中央揃え</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Fit the Patch in the View</source>
        <translation>パッチを表示に合わせる</translation>
    </message>
    <message>
        <source>Zoom to a Drawn Rectangle</source>
        <translation>描いた矩形にズーム</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>水平方向に均等配置</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>垂直方向に均等配置</translation>
    </message>
    <message>
        <source>Move the Fixture Layer Up</source>
        <translation>灯体レイヤーを上へ</translation>
    </message>
    <message>
        <source>Move the Fixture Layer Down</source>
        <translation>灯体レイヤーを下へ</translation>
    </message>
    <message>
        <source>Open Patch</source>
        <translation>パッチを開く</translation>
    </message>
    <message>
        <source>Save Patch</source>
        <translation>パッチを保存</translation>
    </message>
    <message>
        <source>Select at least 2 items (or clusters) to align.</source>
        <translation>整列するには 2 つ以上の項目 (またはクラスター) を選択してください。</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>変換失敗</translation>
    </message>
    <message>
        <source>The patch could not be converted to the new layout.

%1

Your original file was not changed.</source>
        <translation>パッチを新しい形式に変換できませんでした。

%1

元のファイルは変更されていません。</translation>
    </message>
    <message>
        <source>An unknown data error occurred.</source>
        <translation>不明なデータエラーが発生しました。</translation>
    </message>
    <message>
        <source>Patch saved: %1</source>
        <translation>パッチを保存しました: %1</translation>
    </message>
    <message>
        <source>Please select a fixture or an image.</source>
        <translation>灯体または画像を選択してください。</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>グループ 1</translation>
    </message>
    <message>
        <source>Select group to remove:</source>
        <translation>削除するグループを選択:</translation>
    </message>
    <message>
        <source>Change Group Color</source>
        <translation>グループの色を変更</translation>
    </message>
    <message>
        <source>Select Item</source>
        <translation>項目を選択</translation>
    </message>
    <message>
        <source>Please select a Corvane from the tree to remove.</source>
        <translation>削除する Corvane をツリーで選択してください。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Are you sure you want to remove '%1' and all its fixtures?</source>
        <translation>「%1」とそのすべての灯体を削除しますか?</translation>
    </message>
    <message>
        <source>Select fixture to remove:</source>
        <translation>削除する灯体を選択:</translation>
    </message>
    <message>
        <source>Corvane Channel Limit</source>
        <translation>Corvane チャンネル上限</translation>
    </message>
    <message>
        <source>Move the overflow to a new corvane</source>
        <translation>超過分を新しい Corvane へ移動</translation>
    </message>
    <message>
        <source>Target group '%1' not found.</source>
        <translation>対象グループ「%1」が見つかりません。</translation>
    </message>
    <message>
        <source>Rename the group chosen in the tree, or the cluster of the selected fixture</source>
        <translation>ツリーで選んだグループ、または選択したフィクスチャのクラスターの名前を変更</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>グループ名を変更</translation>
    </message>
    <message>
        <source>Change the color of the group chosen in the tree, or of the cluster of the selected fixture</source>
        <translation>ツリーで選んだグループ、または選択したフィクスチャのクラスターの色を変更</translation>
    </message>
    <message>
        <source>Group Color</source>
        <translation>グループの色</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>グループ名:</translation>
    </message>
    <message>
        <source>Select a fixture or an image to move.</source>
        <translation>移動する器具または画像を選択してください。</translation>
    </message>
    <message>
        <source>Select at least 2 items (or clusters) to distribute.</source>
        <translation>整列するには 2 つ以上の項目 (またはクラスター) を選択してください。</translation>
    </message>
    <message>
        <source>The patch could not be opened.</source>
        <translation>パッチを開けませんでした。</translation>
    </message>
    <message>
        <source>The patch could not be saved.</source>
        <translation>パッチを保存できませんでした。</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(名前なし)</translation>
    </message>
    <message>
        <source>Plain Art-Net carries at most &lt;b&gt;%1&lt;/b&gt; channels per corvane: a standard node takes one universe. Kept on one corvane, only its first %1 channels go out and the live window names the rest. Under File → Options → Patch → Corvane Channel Limit you can set a lower limit.</source>
        <translation>通常の Art-Net は Corvane あたり最大 &lt;b&gt;%1&lt;/b&gt; チャンネルを送ります。標準のノードが受け取るのは 1 ユニバースだからです。1 つの Corvane に収めたままにすると、送られるのは最初の %1 チャンネルだけで、残りはライブウィンドウに表示されます。ファイル → オプション → パッチ → Corvane チャンネル上限 で、より低い上限を設定できます。</translation>
    </message>
    <message>
        <source>The limit for corvanes is &lt;b&gt;%1&lt;/b&gt; channels. You can change it under File → Options → Patch → Corvane Channel Limit.</source>
        <translation>Corvane の上限は &lt;b&gt;%1&lt;/b&gt; チャンネルです。ファイル → オプション → パッチ → Corvane チャンネル上限 で変更できます。</translation>
    </message>
    <message>
        <source>This fixture exceeds the corvane channel limit</source>
        <translation>この灯体は Corvane のチャンネル上限を超えています</translation>
    </message>
    <message>
        <source>Corvane</source>
        <translation>Corvane</translation>
    </message>
    <message>
        <source>Currently used</source>
        <translation>現在の使用数</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <translation>%1 ch</translation>
    </message>
    <message>
        <source>This fixture</source>
        <translation>この灯体</translation>
    </message>
    <message>
        <source>+%1 ch</source>
        <translation>+%1 ch</translation>
    </message>
    <message>
        <source>Would reach</source>
        <translation>追加後の合計</translation>
    </message>
    <message>
        <source>If you slice, this is what you get</source>
        <translation>分割するとこうなります</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>… %1 more</source>
        <translation>… ほか %1 件</translation>
    </message>
    <message>
        <source>Green rows are corvanes that will be created. They keep the same target IP and continue from the next free universe.</source>
        <translation>緑の行は新しく作成される Corvane です。同じ送信先 IP のまま、次の空きユニバースから続きます。</translation>
    </message>
    <message>
        <source>Patch Editor – %1 (%2)</source>
        <translation>パッチエディター – %1 (%2)</translation>
    </message>
    <message>
        <source>KIN %1: Cor:%2 - Ch.Add:%3</source>
        <translation>KIN %1: Cor:%2 - chアドレス:%3</translation>
    </message>
    <message>
        <source>LED %1: Cor:%2 - Ch.Add:%3</source>
        <translation>LED %1: Cor:%2 - chアドレス:%3</translation>
    </message>
    <message>
        <source>Add to the same Corvane (%1 ch)</source>
        <translation>同じ Corvane に追加 (%1 ch)</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>ch %1 - %2</source>
        <translation>ch %1 - %2</translation>
    </message>
    <message>
        <source>

The backup of the original file could not be written: %1</source>
        <translation>

元ファイルのバックアップを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>%1.bak to %1.bak%2 exist already; move or delete some of them to have a new copy made</source>
        <translation>%1.bak から %1.bak%2 までがすでに存在します。新しいコピーを作成するには、その一部を移動または削除してください</translation>
    </message>
    <message>
        <source>Sliced fixture pieces of this patch (%1) had been saved stretched over the whole fixture by an earlier version. Each piece covers its own part again, so every LED samples where the fixture shows it; save the patch to keep it so.</source>
        <translation>このパッチの分割されたフィクスチャの部分（%1）は、以前のバージョンでフィクスチャ全体に引き伸ばされて保存されていました。各部分は再び自分の範囲を覆い、各 LED はフィクスチャが示す位置でサンプリングします。このままにするにはパッチを保存してください。</translation>
    </message>
</context>
<context>
    <name>PcapCapture</name>
    <message>
        <source>libpcap is not installed. Full adapter capture needs libpcap (the Debian package libpcap0.8). Halvora ILO's own packet log works without it.</source>
        <translation>libpcap がインストールされていません。アダプターの完全なキャプチャには libpcap (Debian パッケージ libpcap0.8) が必要です。Halvora ILO 自身のパケットログはこれがなくても動作します。</translation>
    </message>
    <message>
        <source>libpcap was found but does not expose the expected functions.</source>
        <translation>libpcap は見つかりましたが、必要な関数がありません。</translation>
    </message>
</context>
<context>
    <name>PeriodInspectorWindow</name>
    <message>
        <source>Frame Number</source>
        <translation>フレーム番号</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>動的</translation>
    </message>
    <message>
        <source>Chaotic</source>
        <translation>カオス</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The period file could not be written:
%1</source>
        <translation>周期ファイルを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>Animation Period Inspector</source>
        <translation>アニメーション周期インスペクター</translation>
    </message>
    <message>
        <source>Frame: 0</source>
        <translation>フレーム: 0</translation>
    </message>
    <message>
        <source>NO MATCH</source>
        <translation>一致なし</translation>
    </message>
    <message>
        <source>Frame: %1</source>
        <translation>フレーム: %1</translation>
    </message>
    <message>
        <source>INITIAL FRAME</source>
        <translation>開始フレーム</translation>
    </message>
    <message>
        <source>INVALID ANIMATION</source>
        <translation>無効なアニメーション</translation>
    </message>
    <message>
        <source>MATCH FOUND at Frame %1!</source>
        <translation>フレーム %1 で一致を検出!</translation>
    </message>
    <message>
        <source>Diff: %1</source>
        <translation>差分: %1</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>The picture %1 was not found.</source>
        <translation>画像 %1 が見つかりません。</translation>
    </message>
    <message>
        <source>It holds no picture.</source>
        <translation>画像が含まれていません。</translation>
    </message>
    <message>
        <source>%1 cannot be used as a picture: it does not decode (%2).</source>
        <translation>%1 は画像として使用できません: デコードできません（%2）。</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message>
        <source>Czechia</source>
        <translation>チェコ</translation>
    </message>
    <message>
        <source>Eswatini</source>
        <translation>エスワティニ</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation>北マケドニア</translation>
    </message>
    <message>
        <source>Türkiye</source>
        <translation>トルコ</translation>
    </message>
</context>
<context>
    <name>PlaylistCheck</name>
    <message>
        <source>text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>The value at "%1" is not %2.</source>
        <translation>「%1」の値が%2ではありません。</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>画像が含まれていません</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>%1 h %2 min %3 s</source>
        <translation>%1 時間 %2 分 %3 秒</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>"%1" on %2 at %3</source>
        <translation>「%1」（%2、%3）</translation>
    </message>
    <message>
        <source>no video file is chosen</source>
        <translation>動画ファイルが選択されていません</translation>
    </message>
    <message>
        <source>no picture file is chosen</source>
        <translation>画像ファイルが選択されていません</translation>
    </message>
    <message>
        <source>its video file is missing</source>
        <translation>動画ファイルが見つかりません</translation>
    </message>
    <message>
        <source>its picture file is missing</source>
        <translation>画像ファイルが見つかりません</translation>
    </message>
    <message>
        <source>its video file cannot be read</source>
        <translation>動画ファイルを読み込めません</translation>
    </message>
    <message>
        <source>its picture file cannot be read</source>
        <translation>画像ファイルを読み込めません</translation>
    </message>
    <message>
        <source>its video file cannot be decoded</source>
        <translation>動画ファイルをデコードできません</translation>
    </message>
    <message>
        <source>its picture file cannot be decoded</source>
        <translation>画像ファイルをデコードできません</translation>
    </message>
</context>
<context>
    <name>PlaylistPreviewWindow</name>
    <message>
        <source>Playlist Live Preview</source>
        <translation>プレイリストのライブプレビュー</translation>
    </message>
</context>
<context>
    <name>PlaylistRenderDialog</name>
    <message>
        <source>Render Playlist</source>
        <translation>プレイリストをレンダリング</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>形式:</translation>
    </message>
    <message>
        <source>HPX (Art-Net Record)</source>
        <translation>HPX (Art-Net レコード)</translation>
    </message>
    <message>
        <source>MP4 (Video)</source>
        <translation>MP4 (動画)</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Save Location:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Select Record Location</source>
        <translation>録画の保存先を選択</translation>
    </message>
    <message>
        <source>Record Length:</source>
        <translation>録画の長さ:</translation>
    </message>
    <message>
        <source>Full Timeline</source>
        <translation>タイムライン全体</translation>
    </message>
    <message>
        <source>Duration (Seconds)</source>
        <translation>時間 (秒)</translation>
    </message>
    <message>
        <source>Period Count</source>
        <translation>周期数</translation>
    </message>
    <message>
        <source>Frame Count</source>
        <translation>フレーム数</translation>
    </message>
    <message>
        <source>Full Timeline: renders the timeline once, from the start to the end of the last block.
Duration: renders exactly seconds x FPS frames; the timeline loops if it is shorter.
Period Count: one period is one full pass of the timeline; renders N seamless loops.
Frame Count: renders exactly N frames.</source>
        <translation>タイムライン全体: タイムラインを先頭から最後のブロックの終わりまで 1 回レンダリングします。
時間: ちょうど 秒数 x FPS フレームをレンダリングします。タイムラインが短い場合はループします。
周期数: 1 周期はタイムラインの 1 回分の通し再生です。N 回の継ぎ目のないループをレンダリングします。
フレーム数: ちょうど N フレームをレンダリングします。</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>チャンネルモード:</translation>
    </message>
    <message>
        <source>Dynamic Channel Mode</source>
        <translation>ダイナミックチャンネルモード</translation>
    </message>
    <message>
        <source>512 Channel Mode</source>
        <translation>512 チャンネルモード</translation>
    </message>
    <message>
        <source>1024 Channel Mode</source>
        <translation>1024 チャンネルモード</translation>
    </message>
    <message>
        <source>2048 Channel Mode</source>
        <translation>2048 チャンネルモード</translation>
    </message>
    <message>
        <source>4096 Channel Mode</source>
        <translation>4096 チャンネルモード</translation>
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
        <translation>ダイナミック: 各ユニバースを実際に使用している
  最も高いチャンネルまで記録します。
512 / 1024 / 2048 / 4096: 各ユニバースをちょうど
  その長さで記録します。長いデータは切り詰め、
  短いデータはゼロで埋め、パケットの長さフィールドも
  それに合わせて設定します。

これは録画にのみ適用されます。送出には
  Art-Net ウィンドウに専用の設定があります。</translation>
    </message>
    <message>
        <source>Video Content:</source>
        <translation>動画の内容:</translation>
    </message>
    <message>
        <source>All Groups: every group is placed in its own cell, as in the playlist monitor.
A single group: only that group's frame is rendered, as in its own preview.</source>
        <translation>すべてのグループ: プレイリストモニターと同様に、各グループを専用のセルに配置します。
単一グループ: そのグループのプレビューと同様に、そのグループのフレームだけをレンダリングします。</translation>
    </message>
    <message>
        <source>GPS Sync Compatible Record (BALNO)</source>
        <translation>GPS 同期対応レコード (BALNO)</translation>
    </message>
    <message>
        <source>BALNO: the devices synchronize themselves over GPS.

The recording is split into one file per group and every
  file starts with the GPS-Sync metadata block. The target
  FPS written into that block is your current FPS setting.

TOV6S units are synchronized over the cable, not over GPS;
  for them use the TOV6S box below.</source>
        <translation>BALNO: デバイスは GPS で自ら同期します。

録画はグループごとに 1 ファイルに分割され、各ファイルは
  GPS-Sync メタデータブロックで始まります。このブロックに
  書き込まれる目標 FPS は、現在の FPS 設定です。

TOV6S ユニットは GPS ではなくケーブルで同期します。
  TOV6S には下の TOV6S チェックボックスを使用してください。</translation>
    </message>
    <message>
        <source>TOV6S Sync Compatible Record (Wired)</source>
        <translation>TOV6S 同期対応レコード (有線)</translation>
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
        <translation>TOV6S: デバイスは GPS ではなくケーブルで
  同期します。

録画は GPS の場合と同じくグループごとに 1 ファイルに
  分割されます。録画の仕組みは同じです。

唯一の違いはメタデータに書き込まれる目標 FPS です:
  FPS 設定ではなく、パッチで最も負荷の高いユニバースに
  推奨される FPS を書き込み、ケーブル同期されたすべての
  TOV6S が同じペースで動作するようにします。
  FPS 設定自体は変更しません。</translation>
    </message>
    <message>
        <source>Start Render</source>
        <translation>レンダリング開始</translation>
    </message>
    <message>
        <source>All Groups (Monitor)</source>
        <translation>すべてのグループ (モニター)</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Start Render (HPX)</source>
        <translation>レンダリング開始 (HPX)</translation>
    </message>
    <message>
        <source>Start Render (MP4)</source>
        <translation>レンダリング開始 (MP4)</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>時間: %1</translation>
    </message>
    <message>
        <source>Rate: %1 FPS</source>
        <translation>レート: %1 FPS</translation>
    </message>
    <message>
        <source>Target: %1 frames  (timeline %2)</source>
        <translation>目標: %1 フレーム  (タイムライン %2)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The following file(s) already exist and will be replaced when the render completes successfully:

%1

Do you want to continue?</source>
        <translation>次のファイルはすでに存在し、レンダリングが正常に完了すると置き換えられます:

%1

続行しますか?</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source> period(s)</source>
        <translation> 周期</translation>
    </message>
    <message>
        <source> frame(s)</source>
        <translation> フレーム</translation>
    </message>
    <message>
        <source>This feature will only customize the recorded package for GPS-synchronized BALNO devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file. Do you approve?</source>
        <translation>この機能は、GPS 同期の BALNO デバイス専用に録画パッケージを調整します。他の機器や用途向けに購入したデバイスでは再生できません。各グループは個別の録画ファイルに分割されます。よろしいですか?</translation>
    </message>
    <message>
        <source>This feature will only customize the recorded package for cable-synchronized TOV6S devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file.

No driven channel was found in the patch, so the recording will keep your current %1 FPS setting.

Do you approve?</source>
        <translation>この機能は、ケーブル同期の TOV6S デバイス専用に録画パッケージを調整します。他の機器や用途向けに購入したデバイスでは再生できません。各グループは個別の録画ファイルに分割されます。

パッチに駆動されるチャンネルが見つからなかったため、録画は現在の %1 FPS 設定のままになります。

よろしいですか?</translation>
    </message>
    <message>
        <source>This feature will only customize the recorded package for cable-synchronized TOV6S devices. It cannot be played on devices purchased for external devices and uses. Each group will be separated into its own recording file.

The target FPS written into the recording will be %1 (recommended for the heaviest universe of the patch), not your current %2 FPS setting. Your FPS setting is not changed.

Do you approve?</source>
        <translation>この機能は、ケーブル同期の TOV6S デバイス専用に録画パッケージを調整します。他の機器や用途向けに購入したデバイスでは再生できません。各グループは個別の録画ファイルに分割されます。

録画に書き込まれる目標 FPS は、現在の %2 FPS 設定ではなく %1 (パッチで最も負荷の高いユニバースの推奨値) になります。FPS 設定は変更されません。

よろしいですか?</translation>
    </message>
    <message>
        <source>Please check file name and location.</source>
        <translation>ファイル名と保存先を確認してください。</translation>
    </message>
    <message>
        <source>The file name contains characters that are not allowed: %1</source>
        <translation>ファイル名に使用できない文字が含まれています: %1</translation>
    </message>
    <message>
        <source>The save location does not exist:
%1</source>
        <translation>保存先が存在しません:
%1</translation>
    </message>
    <message>
        <source>The timeline is empty. Add at least one animation before rendering.</source>
        <translation>タイムラインが空です。レンダリングする前にアニメーションを 1 つ以上追加してください。</translation>
    </message>
    <message>
        <source>playlist_render</source>
        <extracomment>The file name proposed for a render: a single word, no spaces or special characters.</extracomment>
        <translation>プレイリスト_レンダリング</translation>
    </message>
</context>
<context>
    <name>PlaylistRenderProgressWindow</name>
    <message>
        <source>Rendering Playlist</source>
        <translation>プレイリストをレンダリング中</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Cancel Render</source>
        <translation>レンダリングをキャンセル</translation>
    </message>
    <message>
        <source>Rendering playlist as %1</source>
        <translation>プレイリストを %1 としてレンダリング中</translation>
    </message>
    <message>
        <source>Preparing render...</source>
        <translation>レンダリングを準備しています…</translation>
    </message>
    <message>
        <source>Final checks in progress</source>
        <translation>最終チェック中</translation>
    </message>
    <message>
        <source>Rendering frames...</source>
        <translation>フレームをレンダリングしています…</translation>
    </message>
    <message>
        <source>Finalizing output files...</source>
        <translation>出力ファイルを仕上げています…</translation>
    </message>
    <message>
        <source>Frames: %1 / %2</source>
        <translation>フレーム: %1 / %2</translation>
    </message>
    <message>
        <source>Elapsed: %1</source>
        <translation>経過: %1</translation>
    </message>
    <message>
        <source>Remaining: %1</source>
        <translation>残り: %1</translation>
    </message>
    <message>
        <source>Render completed</source>
        <translation>レンダリング完了</translation>
    </message>
    <message>
        <source>The output was written and verified.</source>
        <translation>出力を書き込み、検証しました。</translation>
    </message>
    <message>
        <source>Render cancelled</source>
        <translation>レンダリングをキャンセルしました</translation>
    </message>
    <message>
        <source>The render was cancelled. No output file was kept.</source>
        <translation>レンダリングはキャンセルされました。出力ファイルは残していません。</translation>
    </message>
    <message>
        <source>Render failed</source>
        <translation>レンダリング失敗</translation>
    </message>
    <message>
        <source>The render could not be completed. No output file was kept.</source>
        <translation>レンダリングを完了できませんでした。出力ファイルは残していません。</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています…</translation>
    </message>
    <message>
        <source>The output was written and verified, but these blocks came out black because their files could not be read:</source>
        <translation>出力は書き込まれ検証されましたが、次のブロックはファイルを読み込めなかったため黒になりました:</translation>
    </message>
    <message>
        <source>The render was cancelled. Nothing was written: the files already there are as they were.</source>
        <translation>レンダリングはキャンセルされました。何も書き込まれていません。既存のファイルは元のままです。</translation>
    </message>
    <message>
        <source>The render could not be completed. Some files were replaced already; the details say which.</source>
        <translation>レンダリングを完了できませんでした。一部のファイルはすでに置き換えられています。詳細に一覧があります。</translation>
    </message>
    <message>
        <source>The render could not be completed. Nothing was written: the files already there are as they were.</source>
        <translation>レンダリングを完了できませんでした。何も書き込まれていません。既存のファイルは元のままです。</translation>
    </message>
</context>
<context>
    <name>PlaylistRenderer</name>
    <message>
        <source>Writing to the file failed:
%1
%2</source>
        <translation>ファイルへの書き込みに失敗しました:
%1
%2</translation>
    </message>
    <message>
        <source>No DMX data could be produced. The groups have no LED mapping in the playlist preview.</source>
        <translation>DMX データを生成できませんでした。プレイリストプレビューでグループに LED マッピングがありません。</translation>
    </message>
    <message>
        <source>Could not open the file for writing:
%1
%2</source>
        <translation>書き込み用にファイルを開けませんでした:
%1
%2</translation>
    </message>
    <message>
        <source>Verification failed: %1 could not be read back.</source>
        <translation>検証失敗: %1 を読み戻せませんでした。</translation>
    </message>
    <message>
        <source>Verification failed for %1: %2 bytes were written but %3 bytes were found on disk.</source>
        <translation>%1 の検証失敗: %2 バイト書き込みましたが、ディスク上には %3 バイトしかありません。</translation>
    </message>
    <message>
        <source>Verification failed for %1: the GPS header does not match the written data.</source>
        <translation>%1 の検証失敗: GPS ヘッダーが書き込んだデータと一致しません。</translation>
    </message>
    <message>
        <source>Verification failed for %1: the GPS header reports %2 frames instead of %3.</source>
        <translation>%1 の検証失敗: GPS ヘッダーのフレーム数が %3 ではなく %2 です。</translation>
    </message>
    <message>
        <source>Verification failed for %1: the GPS header frame size does not match the records.</source>
        <translation>%1 の検証失敗: GPS ヘッダーのフレームサイズがレコードと一致しません。</translation>
    </message>
    <message>
        <source>Verification failed for %1: the file ends early at frame %2.</source>
        <translation>%1 の検証失敗: ファイルがフレーム %2 で途中終了しています。</translation>
    </message>
    <message>
        <source>Verification failed for %1: packet %2 of frame %3 is malformed.</source>
        <translation>%1 の検証失敗: フレーム %3 のパケット %2 が不正です。</translation>
    </message>
    <message>
        <source>Verification failed for %1: the time stamp of frame %2 is wrong.</source>
        <translation>%1 の検証失敗: フレーム %2 のタイムスタンプが正しくありません。</translation>
    </message>
    <message>
        <source>Verification failed for %1: unexpected data after the last frame.</source>
        <translation>%1 の検証失敗: 最後のフレームの後に予期しないデータがあります。</translation>
    </message>
    <message>
        <source>Verification failed for %1: the checksum of the file does not match the rendered data.</source>
        <translation>%1 の検証失敗: ファイルのチェックサムがレンダリングしたデータと一致しません。</translation>
    </message>
    <message>
        <source>%1: GPS header OK (%2 frames, %3 universes, %4 FPS), %5, checksum verified</source>
        <translation>%1: GPS ヘッダー OK (%2 フレーム、%3 ユニバース、%4 FPS)、%5、チェックサム検証済み</translation>
    </message>
    <message>
        <source>%1: %2 frames x %3 packets, %4, checksum verified</source>
        <translation>%1: %2 フレーム x %3 パケット、%4、チェックサム検証済み</translation>
    </message>
    <message>
        <source>Could not replace %1 with the rendered file.</source>
        <translation>%1 をレンダリングしたファイルで置き換えられませんでした。</translation>
    </message>
    <message>
        <source>The video encoder stopped unexpectedly.
%1</source>
        <translation>動画エンコーダーが予期せず停止しました。
%1</translation>
    </message>
    <message>
        <source>ffmpeg.exe was not found next to the application:
%1</source>
        <translation>アプリケーションと同じ場所に ffmpeg が見つかりません:
%1</translation>
    </message>
    <message>
        <source>Invalid video size.</source>
        <translation>動画サイズが無効です。</translation>
    </message>
    <message>
        <source>The video encoder (ffmpeg) could not be started.</source>
        <translation>動画エンコーダー (ffmpeg) を起動できませんでした。</translation>
    </message>
    <message>
        <source>The video encoder reported an error:
%1</source>
        <translation>動画エンコーダーがエラーを報告しました:
%1</translation>
    </message>
    <message>
        <source>Verification failed: the video file %1 was not created.</source>
        <translation>検証失敗: 動画ファイル %1 が作成されませんでした。</translation>
    </message>
    <message>
        <source>Verification failed: ffmpeg could not be started to check %1.</source>
        <translation>検証失敗: %1 を確認するための ffmpeg を起動できませんでした。</translation>
    </message>
    <message>
        <source>Verification failed: %1 could not be read as a video.
%2</source>
        <translation>検証失敗: %1 を動画として読み込めませんでした。
%2</translation>
    </message>
    <message>
        <source>Verification failed for %1: the video contains %2 frames but %3 were rendered.</source>
        <translation>%1 の検証失敗: 動画のフレーム数は %2 ですが、レンダリングしたのは %3 フレームです。</translation>
    </message>
    <message>
        <source>%1: %2 frames verified (%3 x %4, %5 FPS), %6</source>
        <translation>%1: %2 フレームを検証しました (%3 x %4、%5 FPS)、%6</translation>
    </message>
    <message>
        <source>The Corvane "%1" of the group "%2" uses Net %3, SubNet %4, Universe %5. A recording holds Net 0-127, SubNet 0-15 and Universe 0-15 only; change its address in the patch.</source>
        <translation>グループ「%2」の Corvane「%1」は Net %3、SubNet %4、Universe %5 を使用しています。録画で扱えるのは Net 0～127、SubNet 0～15、Universe 0～15 のみです。パッチでアドレスを変更してください。</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>ファイル: %1</translation>
    </message>
</context>
<context>
    <name>PlaylistSelectionDialog</name>
    <message>
        <source>Select Playlist</source>
        <translation>プレイリストを選択</translation>
    </message>
    <message>
        <source>Open Playlist from File Explorer</source>
        <translation>ファイルマネージャーからプレイリストを開く</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>Open Halvora Playlist</source>
        <translation>Halvora プレイリストを開く</translation>
    </message>
    <message>
        <source>Halvora Playlist files (*.hpn)</source>
        <translation>Halvora プレイリストファイル (*.hpn)</translation>
    </message>
</context>
<context>
    <name>PlaylistWindow</name>
    <message>
        <source>Playlist</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Displayed Group</source>
        <translation>表示するグループ</translation>
    </message>
    <message>
        <source>All Groups</source>
        <translation>すべてのグループ</translation>
    </message>
    <message>
        <source>Animation Name</source>
        <translation>アニメーション名</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Target Group</source>
        <translation>対象グループ</translation>
    </message>
    <message>
        <source>Audio Connection</source>
        <translation>オーディオ接続</translation>
    </message>
    <message>
        <source>0000.00/0000.00</source>
        <translation>0000.00/0000.00</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Enhancement</source>
        <translation>補正</translation>
    </message>
    <message>
        <source>White Conf.</source>
        <translation>白設定</translation>
    </message>
    <message>
        <source>Playlist List</source>
        <translation>リスト一覧</translation>
    </message>
    <message>
        <source>Animation List</source>
        <translation>アニメーション一覧</translation>
    </message>
    <message>
        <source>White Ch. Conf.</source>
        <translation>白チャンネル設定</translation>
    </message>
    <message>
        <source>Frame Edit</source>
        <translation>フレーム編集</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>効果</translation>
    </message>
    <message>
        <source>Playlist Preview</source>
        <translation>プレイリストプレビュー</translation>
    </message>
    <message>
        <source>A screen recording is already in progress.</source>
        <translation>画面録画はすでに実行中です。</translation>
    </message>
    <message>
        <source>Screen recording failed.
%1</source>
        <translation>画面録画に失敗しました。
%1</translation>
    </message>
    <message>
        <source>The recorded file could not be found:
%1</source>
        <translation>録画したファイルが見つかりません:
%1</translation>
    </message>
    <message>
        <source>The output is busy and did not pause in time; '%1' was not added. Please try again.</source>
        <translation>出力がビジー状態で時間内に一時停止できなかったため、「%1」は追加されませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>'%1' was added to the source list but could not be placed on the timeline; you can add it by dragging.</source>
        <translation>「%1」をソース一覧に追加しましたが、タイムラインに配置できませんでした。ドラッグして追加できます。</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>イントロ</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>アウトロ</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>トランジション</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>読み込みエラー</translation>
    </message>
    <message>
        <source>The playlist's sources could not be added while the output was busy. Please try again.</source>
        <translation>出力がビジー状態だったため、プレイリストのソースを追加できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>保存エラー</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>プレイリストを保存</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>プレイリスト名:</translation>
    </message>
    <message>
        <source>"%1" cannot be used as a playlist name. Please type a name without folders or special characters.</source>
        <translation>「%1」はプレイリスト名として使用できません。フォルダーや特殊文字を含まない名前を入力してください。</translation>
    </message>
    <message>
        <source>A playlist named "%1" already exists. Replace it?</source>
        <translation>「%1」という名前のプレイリストはすでに存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>Save Playlist As</source>
        <translation>プレイリストに名前を付けて保存</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新規プロジェクト</translation>
    </message>
    <message>
        <source>A new project is being created.</source>
        <translation>新しいプロジェクトを作成しています。</translation>
    </message>
    <message>
        <source>A playlist timeline is open and it will be reset.

Do you want to save the playlist first?</source>
        <translation>プレイリストのタイムラインが開いており、リセットされます。

先にプレイリストを保存しますか?</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開く…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>名前を付けて保存…</translation>
    </message>
    <message>
        <source>Close Playlist Editor</source>
        <translation>プレイリストエディターを閉じる</translation>
    </message>
    <message>
        <source>Scheduling</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Open Scheduling Screen</source>
        <translation>スケジュール画面を開く</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>レンダリング</translation>
    </message>
    <message>
        <source>Render as HPX (Art-Net Record)...</source>
        <translation>HPX としてレンダリング (Art-Net レコード)…</translation>
    </message>
    <message>
        <source>Render as MP4 (Video)...</source>
        <translation>MP4 としてレンダリング (動画)…</translation>
    </message>
    <message>
        <source>A render is already running.</source>
        <translation>レンダリングはすでに実行中です。</translation>
    </message>
    <message>
        <source>The timeline is empty. Add at least one animation before rendering.</source>
        <translation>タイムラインが空です。レンダリングする前にアニメーションを 1 つ以上追加してください。</translation>
    </message>
    <message>
        <source>The file name contains characters that are not allowed: %1</source>
        <translation>ファイル名に使用できない文字が含まれています: %1</translation>
    </message>
    <message>
        <source>The playlist preview is not ready.</source>
        <translation>プレイリストプレビューの準備ができていません。</translation>
    </message>
    <message>
        <source>The patch has no groups to render.</source>
        <translation>パッチにレンダリングするグループがありません。</translation>
    </message>
    <message>
        <source>The selected group for the video could not be found.</source>
        <translation>動画用に選択したグループが見つかりません。</translation>
    </message>
    <message>
        <source>Set Target Group</source>
        <translation>対象グループを設定</translation>
    </message>
    <message>
        <source>Select Target Group:</source>
        <translation>対象グループを選択:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The output is busy and did not pause in time; the source was not added. Please try again.</source>
        <translation>出力がビジー状態で時間内に一時停止できなかったため、ソースは追加されませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Add Source</source>
        <translation>ソースを追加</translation>
    </message>
    <message>
        <source>The animation file could not be opened: %1</source>
        <translation>アニメーションファイルを開けませんでした: %1</translation>
    </message>
    <message>
        <source>Invalid animation file (missing preset id): %1</source>
        <translation>無効なアニメーションファイルです (プリセット ID がありません): %1</translation>
    </message>
    <message>
        <source>The animation file could not be loaded: %1</source>
        <translation>アニメーションファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>'%1' is already in the list.</source>
        <translation>「%1」はすでに一覧にあります。</translation>
    </message>
    <message>
        <source>Screen Recorder</source>
        <translation>スクリーンレコーダー</translation>
    </message>
    <message>
        <source>A block is on layer %1, but a playlist has layers 0 to %2.</source>
        <translation>ブロックがレイヤー %1 にありますが、プレイリストのレイヤーは 0～%2 です。</translation>
    </message>
    <message>
        <source>The playlist could not be opened:
%1</source>
        <translation>プレイリストを開けませんでした:
%1</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>新規プレイリスト</translation>
    </message>
    <message>
        <source>The current playlist has changes. Do you want to save it?</source>
        <translation>現在のプレイリストに変更があります。保存しますか?</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>プレイリストを開く</translation>
    </message>
    <message>
        <source>The current playlist has changes. Do you want to save it before opening another one?</source>
        <translation>現在のプレイリストに変更があります。別のプレイリストを開く前に保存しますか?</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>グループ %1</translation>
    </message>
    <message>
        <source>Source '%1' added.</source>
        <translation>ソース '%1' を追加しました。</translation>
    </message>
    <message>
        <source>Import Sources</source>
        <translation>ソースをインポート</translation>
    </message>
    <message>
        <source>Unsaved Playlist</source>
        <translation>未保存のプレイリスト</translation>
    </message>
    <message>
        <source>The playlist timeline has changes that are not saved.</source>
        <translation>プレイリストのタイムラインに保存されていない変更があります。</translation>
    </message>
    <message>
        <source>Do you want to save the playlist before closing?</source>
        <translation>閉じる前にプレイリストを保存しますか?</translation>
    </message>
    <message>
        <source>The playlist could not be opened.</source>
        <translation>プレイリストを開けませんでした。</translation>
    </message>
    <message>
        <source>The playlist could not be saved.</source>
        <translation>プレイリストを保存できませんでした。</translation>
    </message>
    <message>
        <source>Halvora Playlist (*.hpn)</source>
        <translation>Halvora プレイリスト (*.hpn)</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <source>Another project is being opened.</source>
        <translation>別のプロジェクトを開いています。</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>レイヤー %1</translation>
    </message>
    <message>
        <source>NewPlaylist</source>
        <extracomment>The playlist name proposed when a project's playlist is saved for the first time: a single word, no spaces or special characters.</extracomment>
        <translation>新規プレイリスト</translation>
    </message>
    <message>
        <source>No Group</source>
        <translation>グループなし</translation>
    </message>
    <message>
        <source>Render anyway?</source>
        <translation>それでもレンダリングしますか？</translation>
    </message>
    <message>
        <source>A block shows nothing. %1</source>
        <translation>表示されないブロックがあります。%1</translation>
    </message>
    <message>
        <source>%1 blocks show nothing. The first: %2</source>
        <translation>%1 個のブロックが表示されません。最初のブロック: %2</translation>
    </message>
    <message>
        <source>These blocks show nothing, here, on the outputs and in a render, until their files can be shown:</source>
        <translation>次のブロックは、ファイルを表示できるようになるまで、ここでも出力でもレンダリングでも何も表示しません:</translation>
    </message>
    <message>
        <source>The files of these blocks cannot be shown, so they would come out black:</source>
        <translation>次のブロックのファイルを表示できないため、黒で出力されます:</translation>
    </message>
    <message>
        <source>Sources added: %1</source>
        <translation>追加したソース：%1</translation>
    </message>
    <message>
        <source>Supported Files (%1);;Animation Files (%2);;Image Files (%3);;Video Files (%4);;Audio Files (%5);;All Files (*)</source>
        <translation>対応ファイル (%1);;アニメーションファイル (%2);;画像ファイル (%3);;動画ファイル (%4);;オーディオファイル (%5);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>追加されなかったファイル:</translation>
    </message>
    <message>
        <source>The audio file %1 could not be read or is corrupted.</source>
        <translation>オーディオファイル %1 を読み込めないか、破損しています。</translation>
    </message>
</context>
<context>
    <name>PresetFileStore</name>
    <message>
        <source>Error: The preset could not be loaded because the renderer did not pause.</source>
        <translation>エラー: レンダラーが一時停止しなかったため、プリセットを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The animation is no longer in the library.</source>
        <translation>このアニメーションはもうライブラリにありません。</translation>
    </message>
    <message>
        <source>Open Animation</source>
        <translation>アニメーションを開く</translation>
    </message>
    <message>
        <source>The animation could not be opened.</source>
        <translation>アニメーションを開けませんでした。</translation>
    </message>
    <message>
        <source>The file names no animation type this program knows.</source>
        <translation>このファイルには、このプログラムが認識できるアニメーションの種類が記載されていません。</translation>
    </message>
</context>
<context>
    <name>PresetLibrary</name>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>2D Anim</source>
        <translation>2Dアニメ</translation>
    </message>
    <message>
        <source>3D Anim</source>
        <translation>3Dアニメ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Kinetic</source>
        <translation>キネティック</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>インポート</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The file is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>The file is not a project file (%1 at byte %2).</source>
        <translation>このファイルはプロジェクトファイルではありません (バイト %2 で %1)。</translation>
    </message>
    <message>
        <source>The file is not a project file (it holds no JSON object).</source>
        <translation>このファイルはプロジェクトファイルではありません (JSON オブジェクトを含んでいません)。</translation>
    </message>
</context>
<context>
    <name>ProjectSave</name>
    <message>
        <source>... and %1 more</source>
        <translation>... ほか %1 件</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>理由: %1</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>書き込まれていません: %1</translation>
    </message>
    <message>
        <source>Not written either, so that the project's files stay together:</source>
        <translation>プロジェクトのファイルの整合性を保つため、次も書き込まれていません:</translation>
    </message>
    <message>
        <source>Written before the failure:</source>
        <translation>エラーの前に書き込まれたファイル:</translation>
    </message>
    <message>
        <source>No file of the project was changed.</source>
        <translation>プロジェクトのファイルは変更されていません。</translation>
    </message>
    <message>
        <source>The project is still open with all its changes.</source>
        <translation>プロジェクトはすべての変更を保持したまま開いています。</translation>
    </message>
    <message>
        <source>The project that was open before is open again: %1</source>
        <translation>以前開いていたプロジェクトを再び開きました: %1</translation>
    </message>
    <message>
        <source>Folder not made: %1</source>
        <translation>作成できなかったフォルダー: %1</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>書き込まれていないファイル:</translation>
    </message>
    <message>
        <source>A copy of it was saved in %1</source>
        <translation>コピーを %1 に保存しました</translation>
    </message>
    <message>
        <source>No copy of it could be written to %1 either: %2</source>
        <translation>%1 へのコピーも書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>No copy of it could be written to %1 either.</source>
        <translation>%1 へのコピーも書き込めませんでした。</translation>
    </message>
    <message>
        <source>The copy lacks these files, which could not be read:</source>
        <translation>コピーには、読み込めなかった次のファイルが含まれていません:</translation>
    </message>
    <message>
        <source>The copy uses these files where they are, without copies of them:</source>
        <translation>コピーは次のファイルを元の場所のまま使用し、複製は含みません:</translation>
    </message>
</context>
<context>
    <name>ProjetItemWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>プロジェクト名</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>The project file is not at %1 any more: it was moved, renamed or deleted, or its drive is not attached. Opening it offers to remove it from the list.</source>
        <translation>プロジェクトファイルは %1 にありません。移動、名前の変更、削除されたか、ドライブが接続されていません。開くとリストから削除するか確認します。</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>ファイルフォルダ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>エイリアス</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Val:</source>
        <translation>明度(&amp;V):</translation>
    </message>
</context>
<context>
    <name>RecentProjectItemWidget</name>
    <message>
        <source>Open Project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <source>Remove Project from List</source>
        <translation>プロジェクトを一覧から削除</translation>
    </message>
    <message>
        <source>Double-click to open</source>
        <translation>ダブルクリックで開く</translation>
    </message>
</context>
<context>
    <name>RecentProjectsList</name>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Remove this project from the recent list? The project file itself will not be deleted.</source>
        <translation>このプロジェクトを最近の一覧から削除しますか?プロジェクトファイル自体は削除されません。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The project was not found at the given location. The entry is being removed from the list.</source>
        <translation>指定された場所にプロジェクトが見つかりませんでした。エントリを一覧から削除します。</translation>
    </message>
    <message>
        <source>This project</source>
        <translation>このプロジェクト</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>フォルダー：%1</translation>
    </message>
</context>
<context>
    <name>ReleaseNoteWindow</name>
    <message>
        <source>Release Notes: v%1</source>
        <translation>リリースノート: v%1</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>リリースノート</translation>
    </message>
    <message>
        <source>Release notes are not available on this computer yet.

They are downloaded automatically after an update.</source>
        <translation>このコンピューターにはまだリリースノートがありません。

更新後に自動的にダウンロードされます。</translation>
    </message>
</context>
<context>
    <name>RemoveChoiceDialog</name>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>RunningCopy</name>
    <message>
        <source>Halvora ILO</source>
        <translation>Halvora ILO</translation>
    </message>
    <message>
        <source>Halvora ILO is already running.</source>
        <translation>Halvora ILO はすでに実行中です。</translation>
    </message>
    <message>
        <source>Another copy opens windows of its own and sends to the network beside the running one. Show the running copy instead?</source>
        <translation>別のコピーは独自のウィンドウを開き、実行中のコピーと並んでネットワークに送信します。代わりに実行中のコピーを表示しますか？</translation>
    </message>
    <message>
        <source>Show the Running Copy</source>
        <translation>実行中のコピーを表示</translation>
    </message>
    <message>
        <source>Start Another Copy</source>
        <translation>別のコピーを起動</translation>
    </message>
    <message>
        <source>Halvora ILO is running, but it did not answer.</source>
        <translation>Halvora ILO は実行中ですが、応答がありませんでした。</translation>
    </message>
    <message>
        <source>It may be busy. Bring its window to the front from the task bar, or start the program again to open another copy.</source>
        <translation>処理中の可能性があります。タスクバーからウィンドウを前面に表示するか、プログラムをもう一度起動して別のコピーを開いてください。</translation>
    </message>
    <message>
        <source>Halvora ILO (another copy is running)</source>
        <translation>Halvora ILO（別のコピーが実行中）</translation>
    </message>
</context>
<context>
    <name>SceneButtonContainer</name>
    <message>
        <source>Scene %1</source>
        <translation>シーン %1</translation>
    </message>
</context>
<context>
    <name>SceneItemButton</name>
    <message>
        <source>Scene %1</source>
        <translation>シーン %1</translation>
    </message>
</context>
<context>
    <name>SceneProfileWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>色空間</translation>
    </message>
    <message>
        <source>CMY</source>
        <translation>CMY</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>LAB</source>
        <translation>LAB</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>YCbCr</source>
        <translation>YCbCr</translation>
    </message>
    <message>
        <source>YUV</source>
        <translation>YUV</translation>
    </message>
    <message>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
    <message>
        <source>Saved Colors</source>
        <translation>保存済みの色</translation>
    </message>
    <message>
        <source>Target Color</source>
        <translation>目標色</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Clr 
All</source>
        <translation>すべて
クリア</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all colors?</source>
        <translation>すべての色を削除してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>SchedulingInfoWindow</name>
    <message>
        <source>Double-click to rename</source>
        <translation>ダブルクリックで名前を変更</translation>
    </message>
    <message>
        <source>Recalculated from the schedule's date, mode (manual / sunrise / sunset), offset and location.</source>
        <translation>スケジュールの日付、モード (手動 / 日の出 / 日の入り)、オフセット、場所から再計算しました。</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>常時</translation>
    </message>
    <message>
        <source>Play Forever is enabled.</source>
        <translation>「常に再生」が有効です。</translation>
    </message>
    <message>
        <source>Scheduling Info</source>
        <translation>スケジュール情報</translation>
    </message>
    <message>
        <source>Schedulings Overview</source>
        <translation>スケジュール一覧</translation>
    </message>
    <message>
        <source>Reset Selected Scheduling</source>
        <translation>選択したスケジュールをリセット</translation>
    </message>
    <message>
        <source>Reset All Schedulings</source>
        <translation>全スケジュールをリセット</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>時間設定</translation>
    </message>
    <message>
        <source>Select Playlist</source>
        <translation>プレイリストを選択</translation>
    </message>
    <message>
        <source>No Playlist</source>
        <translation>プレイリストなし</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先度</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>Halvora Playlist (*.hpn)</source>
        <translation>Halvora プレイリスト (*.hpn)</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>選択されていません</translation>
    </message>
    <message>
        <source>Please select a scheduling to reset.</source>
        <translation>リセットするスケジュールを選択してください。</translation>
    </message>
    <message>
        <source>Confirm Reset</source>
        <translation>リセットの確認</translation>
    </message>
    <message>
        <source>Are you sure you want to reset scheduling '%1'?
All its settings will be lost.</source>
        <translation>スケジュール「%1」をリセットしてもよろしいですか?
すべての設定が失われます。</translation>
    </message>
    <message>
        <source>Confirm Reset All</source>
        <translation>すべてのリセットの確認</translation>
    </message>
    <message>
        <source>Are you sure you want to reset ALL schedulings?
This action cannot be undone.</source>
        <translation>すべてのスケジュールをリセットしてもよろしいですか?
この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1（読み込めません）</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be read: %2 When this scheduling plays, the outputs show the live scenes.</source>
        <translation>プレイリスト %1 を読み込めません: %2 このスケジュールの再生時には、出力にライブシーンが表示されます。</translation>
    </message>
    <message>
        <source>%1 (a block shows nothing)</source>
        <translation>%1（表示されないブロックあり）</translation>
    </message>
    <message>
        <source>%1 (%2 blocks show nothing)</source>
        <translation>%1（%2 個のブロックが表示されません）</translation>
    </message>
    <message>
        <source>When this scheduling plays, these blocks of the playlist %1 show nothing until their files can be shown; the rest plays on:</source>
        <translation>このスケジュールの再生時、プレイリスト %1 の次のブロックはファイルを表示できるようになるまで何も表示しません。残りは再生を続けます:</translation>
    </message>
</context>
<context>
    <name>SchedulingSettingsWindow</name>
    <message>
        <source>Scheduling Profile</source>
        <translation>スケジュールプロファイル</translation>
    </message>
    <message>
        <source>Scheduling Name</source>
        <translation>スケジュール名</translation>
    </message>
    <message>
        <source>NaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaaNaNaNaNaNaNa</source>
        <translation>NaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaaNaNaNaNaNaNa</translation>
    </message>
    <message>
        <source>Scheduling Priority</source>
        <translation>スケジュールの優先度</translation>
    </message>
    <message>
        <source>NaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNa</source>
        <translation>NaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNaNa</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国</translation>
    </message>
    <message>
        <source>State</source>
        <translation>州</translation>
    </message>
    <message>
        <source>City</source>
        <translation>都市</translation>
    </message>
    <message>
        <source>Play Forever</source>
        <translation>常に再生</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>色を選択</translation>
    </message>
    <message>
        <source>Scheduling Settings</source>
        <translation>スケジュール設定</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>January</source>
        <translation>1 月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2 月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3 月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4 月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5 月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6 月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7 月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8 月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9 月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10 月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11 月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12 月</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>日の入り</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>日の出</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>終了時刻</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>平日</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>週末</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>保存して閉じる</translation>
    </message>
    <message>
        <source>Scheduling name (synchronised with the Scheduling window and the Scheduling Info table)</source>
        <translation>スケジュール名 (スケジュールウィンドウとスケジュール情報の表に同期)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告!</translation>
    </message>
    <message>
        <source>Load Scheduling</source>
        <translation>スケジュールを読み込む</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Scheduling loaded successfully.</source>
        <translation>スケジュールを読み込みました。</translation>
    </message>
    <message>
        <source>Save Scheduling</source>
        <translation>スケジュールを保存</translation>
    </message>
    <message>
        <source>Scheduling Name:</source>
        <translation>スケジュール名:</translation>
    </message>
    <message>
        <source>Failed to save the scheduling.</source>
        <translation>スケジュールを保存できませんでした。</translation>
    </message>
    <message>
        <source>Scheduling saved successfully.</source>
        <translation>スケジュールを保存しました。</translation>
    </message>
    <message>
        <source>Select a Color</source>
        <translation>色を選択</translation>
    </message>
    <message>
        <source>The scheduling could not be saved.</source>
        <translation>スケジュールを保存できませんでした。</translation>
    </message>
    <message>
        <source>The scheduling file could not be opened.</source>
        <translation>スケジュールファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Halvora Scheduling (*.hpl)</source>
        <translation>Halvora スケジュール (*.hpl)</translation>
    </message>
    <message>
        <source>New Scheduling</source>
        <translation>新規スケジュール</translation>
    </message>
    <message>
        <source>Scheduling Time Settings</source>
        <translation>スケジュールの時間設定</translation>
    </message>
    <message>
        <source>Do you want to save them to a scheduling file first?</source>
        <translation>先にスケジュールファイルへ保存しますか?</translation>
    </message>
    <message>
        <source>Scheduling '%1' is reset to its defaults: its playlist, times and location settings are lost.</source>
        <translation>スケジュール「%1」を既定値に戻します。プレイリスト、時刻、場所の設定は失われます。</translation>
    </message>
    <message>
        <source>The settings of this scheduling will be replaced by those of the file.</source>
        <translation>このスケジュールの設定はファイルの設定で置き換えられます。</translation>
    </message>
    <message>
        <source>Times in computer time (%1)</source>
        <translation>コンピューターの時刻で表示 (%1)</translation>
    </message>
    <message>
        <source>No country</source>
        <translation>国が未選択</translation>
    </message>
    <message>
        <source>No state</source>
        <translation>州が未選択</translation>
    </message>
    <message>
        <source>No city</source>
        <translation>都市が未選択</translation>
    </message>
</context>
<context>
    <name>SchedulingWindow</name>
    <message>
        <source>Scheduling</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Scheduling Name:</source>
        <translation>スケジュール名:</translation>
    </message>
    <message>
        <source>Play From Scheduling</source>
        <translation>スケジュールから再生</translation>
    </message>
    <message>
        <source>Scheduling Priority:</source>
        <translation>スケジュールの優先度:</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>New Scheduling 1</source>
        <translation>新規スケジュール 1</translation>
    </message>
    <message>
        <source>Set Priority</source>
        <translation>優先度を設定</translation>
    </message>
    <message>
        <source>Playlist Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>Are you sure you want to delete scheduling '%1' (Sched %2)?</source>
        <translation>スケジュール「%1」(スケジュール %2) を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Its playlist and time settings will be lost. The following schedulings will move up by one. This action cannot be undone.</source>
        <translation>プレイリストと時間の設定は失われます。後続のスケジュールは 1 つずつ繰り上がります。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Sched %1</source>
        <translation>スケジュール %1</translation>
    </message>
    <message>
        <source>Add scheduling</source>
        <translation>スケジュールを追加</translation>
    </message>
    <message>
        <source>Maximum 150 scheduling items</source>
        <translation>スケジュールは最大 150 件です</translation>
    </message>
    <message>
        <source>Priority Conflict</source>
        <translation>優先度の競合</translation>
    </message>
    <message>
        <source>The entered priority value conflicts with the priority of scheduling '%1'.
Would you like to change the existing priorities?</source>
        <translation>入力した優先度がスケジュール「%1」の優先度と競合しています。
既存の優先度を変更しますか?</translation>
    </message>
    <message>
        <source>The two priorities will be swapped.</source>
        <translation>2 つの優先度が入れ替わります。</translation>
    </message>
    <message>
        <source>In the playlist %1 these blocks show nothing until their files can be shown:</source>
        <translation>プレイリスト %1 の次のブロックは、ファイルを表示できるようになるまで何も表示しません:</translation>
    </message>
    <message>
        <source>The scheduled playlist %1 cannot be read</source>
        <translation>スケジュールされたプレイリスト %1 を読み込めません</translation>
    </message>
    <message>
        <source>%1, so the outputs show the live scenes (scheduling "%2"). %3 File: %4</source>
        <translation>%1。そのため出力にはライブシーンが表示されています（スケジュール「%2」）。%3 ファイル: %4</translation>
    </message>
    <message>
        <source>Block %1 of the scheduled playlist %2 shows nothing</source>
        <translation>ブロック %1（スケジュールされたプレイリスト %2）は何も表示しません</translation>
    </message>
    <message>
        <source>Block %1 and %2 more of the scheduled playlist %3 show nothing</source>
        <translation>ブロック %1 ほか %2 個（スケジュールされたプレイリスト %3）は何も表示しません</translation>
    </message>
    <message>
        <source>%1: %2. The rest plays on (scheduling "%3").</source>
        <translation>%1: %2。残りは再生を続けます（スケジュール「%3」）。</translation>
    </message>
</context>
<context>
    <name>ScreenCaptureRecorder</name>
    <message>
        <source>The desktop cannot be captured on Wayland; start the program in an X11 session (QT_QPA_PLATFORM=xcb).</source>
        <translation>Wayland ではデスクトップを取り込めません。X11 セッションでプログラムを起動してください (QT_QPA_PLATFORM=xcb)。</translation>
    </message>
</context>
<context>
    <name>SimClusterModel</name>
    <message>
        <source>Load ≈ %1 · %2 A @ %3 V (peak %4)</source>
        <translation>負荷 ≈ %1 · %2 A @ %3 V (ピーク %4)</translation>
    </message>
    <message>
        <source>Data line: %1 px → max %2 fps</source>
        <translation>データライン: %1 px → 最大 %2 fps</translation>
    </message>
</context>
<context>
    <name>SimulationExportDialog</name>
    <message>
        <source>Record Simulation</source>
        <translation>シミュレーションを録画</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>縦横比を維持</translation>
    </message>
    <message>
        <source>Duration for each animation (hh:mm:ss)</source>
        <translation>各アニメーションの長さ (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Animate night cycle (17:00 -&gt; 04:00) during recording</source>
        <translation>録画中にナイトサイクル (17:00 -&gt; 04:00) を再生する</translation>
    </message>
    <message>
        <source>Total Recorded: %1</source>
        <translation>録画合計: %1</translation>
    </message>
    <message>
        <source>Cancel / Abort</source>
        <translation>キャンセル / 中止</translation>
    </message>
    <message>
        <source>Record Animation</source>
        <translation>アニメーションを録画</translation>
    </message>
    <message>
        <source>Save and Finish</source>
        <translation>保存して終了</translation>
    </message>
    <message>
        <source>Save Video</source>
        <translation>動画を保存</translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation>MP4 動画 (*.mp4)</translation>
    </message>
    <message>
        <source>Abort Recording</source>
        <translation>録画を中止</translation>
    </message>
    <message>
        <source>Recording is currently in progress. Abort this clip?</source>
        <translation>現在録画中です。このクリップを中止しますか?</translation>
    </message>
    <message>
        <source>Cancel Session</source>
        <translation>セッションをキャンセル</translation>
    </message>
    <message>
        <source>Cancel the entire recording session? All recorded clips will be lost.</source>
        <translation>録画セッション全体をキャンセルしますか?録画したクリップはすべて失われます。</translation>
    </message>
    <message>
        <source>Recording...</source>
        <translation>録画中…</translation>
    </message>
    <message>
        <source>Record Clip</source>
        <translation>クリップを録画</translation>
    </message>
</context>
<context>
    <name>SimulationExportSession</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>ffmpeg.exe not found!</source>
        <translation>ffmpeg が見つかりません!</translation>
    </message>
    <message>
        <source>Failed to start ffmpeg encoder.</source>
        <translation>ffmpeg エンコーダーを起動できませんでした。</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>BGM</translation>
    </message>
    <message>
        <source>The selected MP3 file was not found. Select another file or clear the selection.</source>
        <translation>選択した MP3 ファイルが見つかりません。別のファイルを選択するか、選択を解除してください。</translation>
    </message>
    <message>
        <source>Failed to start recording engine.</source>
        <translation>録画エンジンを起動できませんでした。</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>書き出しに失敗しました</translation>
    </message>
    <message>
        <source>The video could not be encoded. Check the selected MP3 file and try again.</source>
        <translation>動画をエンコードできませんでした。選択した MP3 ファイルを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Recording saved successfully!
%1</source>
        <translation>録画を保存しました!
%1</translation>
    </message>
    <message>
        <source>Failed to save video to destination.</source>
        <translation>動画を保存先に保存できませんでした。</translation>
    </message>
    <message>
        <source>Temporary recording file not found.</source>
        <translation>一時録画ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>The recording is not lost: save it somewhere else, or keep it for later in the program's folder.</source>
        <translation>録画は失われていません。別の場所に保存するか、後で使うためにプログラムのフォルダーに保管してください。</translation>
    </message>
    <message>
        <source>Save Elsewhere...</source>
        <translation>別の場所に保存…</translation>
    </message>
    <message>
        <source>Keep for Later</source>
        <translation>後で使うために保管</translation>
    </message>
    <message>
        <source>Recording Kept</source>
        <translation>録画を保管しました</translation>
    </message>
    <message>
        <source>The recording was kept here:
%1</source>
        <translation>録画は次の場所に保管されました:
%1</translation>
    </message>
    <message>
        <source>The recording could not be moved to a safe place. Copy it elsewhere before you record again, which clears this file:
%1</source>
        <translation>録画を安全な場所に移動できませんでした。次の録画でこのファイルは消去されるため、その前に別の場所へコピーしてください:
%1</translation>
    </message>
    <message>
        <source>Recording Not Kept</source>
        <translation>録画を保管できませんでした</translation>
    </message>
    <message>
        <source>Clip recording aborted. The video keeps what was recorded so far (%1).</source>
        <translation>クリップの録画を中止しました。ここまでに録画した分（%1）は動画に残ります。</translation>
    </message>
    <message>
        <source>Clip recording aborted. Nothing has been recorded yet.</source>
        <translation>クリップの録画を中止しました。まだ何も録画されていません。</translation>
    </message>
</context>
<context>
    <name>SimulationWindow</name>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>Record / Export</source>
        <translation>録画 / 書き出し</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Realistic (New)</source>
        <translation>リアル (新)</translation>
    </message>
    <message>
        <source>Classic (Legacy)</source>
        <translation>クラシック (旧)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Simulation Guide</source>
        <translation>シミュレーションガイド</translation>
    </message>
    <message>
        <source>CLUSTER BEING EDITED</source>
        <translation>編集中のクラスター</translation>
    </message>
    <message>
        <source>All Clusters  (edit together)</source>
        <translation>すべてのクラスター  (まとめて編集)</translation>
    </message>
    <message>
        <source>Copy this fixture to all clusters</source>
        <translation>この灯体をすべてのクラスターにコピー</translation>
    </message>
    <message>
        <source>LED FIXTURE</source>
        <translation>LED 灯体</translation>
    </message>
    <message>
        <source>Library…</source>
        <translation>ライブラリ…</translation>
    </message>
    <message>
        <source>Pick the fixture or pixel IC used on site</source>
        <translation>現場で使用する灯体またはピクセル IC を選択</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Restore the selected fixture's parameters</source>
        <translation>選択した灯体のパラメーターを元に戻す</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>名前を付けて保存…</translation>
    </message>
    <message>
        <source>Save the current parameters as a custom fixture</source>
        <translation>現在のパラメーターをカスタム灯体として保存</translation>
    </message>
    <message>
        <source>Fixture settings below apply only to "%1"  ·  %2</source>
        <translation>以下の灯体設定は「%1」にのみ適用されます  ·  %2</translation>
    </message>
    <message>
        <source>Fixture settings below apply to all %1 clusters.</source>
        <translation>以下の灯体設定は %1 個すべてのクラスターに適用されます。</translation>
    </message>
    <message>
        <source>  (modified)</source>
        <translation>  (変更あり)</translation>
    </message>
    <message>
        <source>PWM %1 Hz</source>
        <translation>PWM %1 Hz</translation>
    </message>
    <message>
        <source>Patch %1 channel drives this emitter</source>
        <translation>パッチの %1 チャンネルがこのエミッターを駆動します</translation>
    </message>
    <message>
        <source>Wall illuminance at full white, along the beam: 1 m ≈ %1 lx · 3 m ≈ %2 lx · 6 m ≈ %3 lx</source>
        <translation>フルホワイト時のビーム方向の壁面照度: 1 m ≈ %1 lx · 3 m ≈ %2 lx · 6 m ≈ %3 lx</translation>
    </message>
    <message>
        <source>Save Custom Fixture</source>
        <translation>カスタム灯体を保存</translation>
    </message>
    <message>
        <source>Name of the fixture as used on site:</source>
        <translation>現場で使用する灯体名:</translation>
    </message>
    <message>
        <source>Based on %1</source>
        <translation>%1 ベース</translation>
    </message>
    <message>
        <source>The simulation guide is missing from this build.</source>
        <translation>このビルドにはシミュレーションガイドがありません。</translation>
    </message>
    <message>
        <source>The guide could not be written to:
%1</source>
        <translation>ガイドを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <source>No PDF viewer could open the guide. It is saved here:
%1</source>
        <translation>ガイドを開ける PDF ビューアーがありません。ここに保存されています:
%1</translation>
    </message>
    <message>
        <source>LED Simulation</source>
        <translation>LED シミュレーション</translation>
    </message>
    <message>
        <source>Render: 0.00 ms</source>
        <translation>描画: 0.00 ms</translation>
    </message>
    <message>
        <source>Render: %1 ms</source>
        <translation>描画: %1 ms</translation>
    </message>
    <message>
        <source>EMITTERS &amp; DRIVER</source>
        <translation>エミッターとドライバー</translation>
    </message>
    <message>
        <source>W Chip CCT</source>
        <translation>W チップ色温度</translation>
    </message>
    <message>
        <source>CW Chip CCT</source>
        <translation>CW チップ色温度</translation>
    </message>
    <message>
        <source>WW Chip CCT</source>
        <translation>WW チップ色温度</translation>
    </message>
    <message>
        <source>3-ch Personality White</source>
        <translation>3ch モードの白</translation>
    </message>
    <message>
        <source>DMX → Light Curve (γ)</source>
        <translation>DMX → 発光カーブ (γ)</translation>
    </message>
    <message>
        <source>Grayscale Depth</source>
        <translation>階調深度</translation>
    </message>
    <message>
        <source>OPTICS</source>
        <translation>光学</translation>
    </message>
    <message>
        <source>LED Type</source>
        <translation>LED の種類</translation>
    </message>
    <message>
        <source>Optical Mode</source>
        <translation>光学モード</translation>
    </message>
    <message>
        <source>Smooth Effect</source>
        <translation>スムーズ効果</translation>
    </message>
    <message>
        <source>Diffuser / Cover</source>
        <translation>ディフューザー / カバー</translation>
    </message>
    <message>
        <source>LED Chips per Pixel</source>
        <translation>ピクセルあたりの LED チップ数</translation>
    </message>
    <message>
        <source>Pixel Pitch</source>
        <translation>ピクセルピッチ</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>輝度</translation>
    </message>
    <message>
        <source>Luminous Flux / Pixel</source>
        <translation>光束 / ピクセル</translation>
    </message>
    <message>
        <source>Beam Angle H</source>
        <translation>ビーム角 H</translation>
    </message>
    <message>
        <source>Beam Angle V</source>
        <translation>ビーム角 V</translation>
    </message>
    <message>
        <source>Beam Edge (field / beam)</source>
        <translation>ビームエッジ (フィールド / ビーム)</translation>
    </message>
    <message>
        <source>Wall Setback</source>
        <translation>壁からの距離</translation>
    </message>
    <message>
        <source>Tilt towards Wall</source>
        <translation>壁への傾き</translation>
    </message>
    <message>
        <source>Aim Direction</source>
        <translation>照射方向</translation>
    </message>
    <message>
        <source>Diffuser Transm.</source>
        <translation>ディフューザー透過率</translation>
    </message>
    <message>
        <source>Visual Core Size</source>
        <translation>見かけのコアサイズ</translation>
    </message>
    <message>
        <source>Halo Spread</source>
        <translation>ハロの広がり</translation>
    </message>
    <message>
        <source>Light Uniformity</source>
        <translation>光の均一性</translation>
    </message>
    <message>
        <source>ELECTRICAL &amp; ENVIRONMENT</source>
        <translation>電気と環境</translation>
    </message>
    <message>
        <source>Power Feed</source>
        <translation>電源供給</translation>
    </message>
    <message>
        <source>Simulate data line refresh limit</source>
        <translation>データラインのリフレッシュ上限をシミュレート</translation>
    </message>
    <message>
        <source>Ambient Temp (°C)</source>
        <translation>周囲温度 (°C)</translation>
    </message>
    <message>
        <source>Operating Age</source>
        <translation>稼働年数</translation>
    </message>
    <message>
        <source>Chip-to-chip Deviation</source>
        <translation>チップ間のばらつき</translation>
    </message>
    <message>
        <source>Surface Dirt</source>
        <translation>表面の汚れ</translation>
    </message>
    <message>
        <source>CAMERA</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>露出</translation>
    </message>
    <message>
        <source>Camera White Balance</source>
        <translation>カメラのホワイトバランス</translation>
    </message>
    <message>
        <source>Camera Shutter</source>
        <translation>カメラシャッター</translation>
    </message>
    <message>
        <source>Highlight Bleach</source>
        <translation>ハイライトの白飛び</translation>
    </message>
    <message>
        <source>Black Level</source>
        <translation>黒レベル</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Bloom / Atmos</source>
        <translation>ブルーム / 大気</translation>
    </message>
    <message>
        <source>Diffraction Glare</source>
        <translation>回折グレア</translation>
    </message>
    <message>
        <source>Sensor Noise</source>
        <translation>センサーノイズ</translation>
    </message>
    <message>
        <source>Chromatic Aberr.</source>
        <translation>色収差</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>周辺減光</translation>
    </message>
    <message>
        <source>Lens Distortion</source>
        <translation>レンズ歪み</translation>
    </message>
    <message>
        <source>Persistence</source>
        <translation>残像</translation>
    </message>
    <message>
        <source>Off (white chip dark)</source>
        <translation>オフ (白チップ消灯)</translation>
    </message>
    <message>
        <source>Min RGB (Smart White)</source>
        <translation>最小 RGB (スマートホワイト)</translation>
    </message>
    <message>
        <source>Energy swap (RGB → W)</source>
        <translation>エネルギー置換 (RGB → W)</translation>
    </message>
    <message>
        <source>Luma</source>
        <translation>輝度 (Luma)</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中央値</translation>
    </message>
    <message>
        <source>8-bit (256 steps)</source>
        <translation>8 ビット (256 段階)</translation>
    </message>
    <message>
        <source>12-bit (4,096 steps)</source>
        <translation>12 ビット (4,096 段階)</translation>
    </message>
    <message>
        <source>16-bit (65,536 steps)</source>
        <translation>16 ビット (65,536 段階)</translation>
    </message>
    <message>
        <source>Dot (Radial)</source>
        <translation>ドット (放射状)</translation>
    </message>
    <message>
        <source>Linear (Rectangular)</source>
        <translation>リニア (長方形)</translation>
    </message>
    <message>
        <source>Direct view (emissive)</source>
        <translation>直視型 (発光面)</translation>
    </message>
    <message>
        <source>Wash / graze (lights the facade)</source>
        <translation>ウォッシュ / グレージング (ファサードを照らす)</translation>
    </message>
    <message>
        <source>Hybrid (both)</source>
        <translation>ハイブリッド (両方)</translation>
    </message>
    <message>
        <source>Classic (legacy look)</source>
        <translation>クラシック (従来の見た目)</translation>
    </message>
    <message>
        <source>Clear / direct view</source>
        <translation>クリア / 直視</translation>
    </message>
    <message>
        <source>Optic lens</source>
        <translation>光学レンズ</translation>
    </message>
    <message>
        <source>Flat opal</source>
        <translation>フラットオパール</translation>
    </message>
    <message>
        <source>Square diffuser</source>
        <translation>角型ディフューザー</translation>
    </message>
    <message>
        <source>Radius diffuser</source>
        <translation>R 型ディフューザー</translation>
    </message>
    <message>
        <source>Round dome / neon</source>
        <translation>丸型ドーム / ネオン</translation>
    </message>
    <message>
        <source>Single feed (start of run)</source>
        <translation>片側給電 (ラン始端)</translation>
    </message>
    <message>
        <source>Fed from both ends</source>
        <translation>両端給電</translation>
    </message>
    <message>
        <source>Power injected (no drop)</source>
        <translation>電源注入 (電圧降下なし)</translation>
    </message>
    <message>
        <source>Colour temperature of the fixture's white chip. The patch's W channel (computed with the project's White Channel settings, exactly like the DMX output) is rendered with this chip.</source>
        <translation>器具の白チップの色温度。パッチの W チャンネル (プロジェクトの白チャンネル設定で DMX 出力とまったく同じように計算) はこのチップで描画されます。</translation>
    </message>
    <message>
        <source>Cool white chip of a Dynamic White / RGBCCT fixture, driven by the patch's CW channel.</source>
        <translation>Dynamic White / RGBCCT 器具の寒色白チップ。パッチの CW チャンネルで駆動されます。</translation>
    </message>
    <message>
        <source>Warm white chip of a Dynamic White / RGBCCT fixture, driven by the patch's WW channel.</source>
        <translation>Dynamic White / RGBCCT 器具の暖色白チップ。パッチの WW チャンネルで駆動されます。</translation>
    </message>
    <message>
        <source>Used only for LEDs that the patch drives with R, G, B alone: how the fixture's own processor derives its W chip (e.g. Veyra Sword 3-ch Smart White, or another maker's automatic white).</source>
        <translation>パッチが R、G、B だけで駆動する LED にのみ使われます: 器具自身のプロセッサーが W チップをどう導くか (例: Veyra Sword 3ch スマートホワイト、他社の自動ホワイト)。</translation>
    </message>
    <message>
        <source>Dimming curve of the driver IC / fixture: light = (DMX/255)^γ. 1.0 = linear PWM IC driven directly (WS2811, WS2812B, SK6812 without controller gamma) - mid tones look washed out on site. 2.2 = internal or controller gamma (TM512AC, 16-bit fixtures).</source>
        <translation>ドライバー IC / 器具の調光カーブ: 光 = (DMX/255)^γ。1.0 = 直接駆動されるリニア PWM IC (コントローラーのガンマなしの WS2811、WS2812B、SK6812) - 現場では中間調が白っぽく見えます。2.2 = 内部またはコントローラーのガンマ (TM512AC、16 ビット器具)。</translation>
    </message>
    <message>
        <source>Output resolution of the driver IC. With a gamma curve, 8-bit ICs crush and step the lowest levels during slow fades; 12/16-bit ICs dim smoothly.</source>
        <translation>ドライバー IC の出力分解能。ガンマカーブがあると、8 ビット IC はゆっくりしたフェードで最も低いレベルがつぶれて段差が出ます。12/16 ビット IC は滑らかに調光します。</translation>
    </message>
    <message>
        <source>Point source (dot, node, flood) or continuous linear source (tube, strip, neon).</source>
        <translation>点光源 (ドット、ノード、投光器) または連続した線光源 (チューブ、ストリップ、ネオン)。</translation>
    </message>
    <message>
        <source>Direct view: the camera sees the diffuser (media facades, contour). Wash / graze: the camera sees the light on the wall; the beam, setback and photo of the facade decide the result.</source>
        <translation>直視: カメラはディフューザーを見ます (メディアファサード、輪郭)。ウォッシュ / グレージング: カメラは壁に当たった光を見ます。ビーム、壁からの距離、ファサードの写真が結果を決めます。</translation>
    </message>
    <message>
        <source>Softens wash / graze light distribution and its fade into empty areas. Surface colour and texture come from the facade photo. Higher values give a gentler falloff.</source>
        <translation>ウォッシュ / グレージング光の配光と、何もない部分へのフェードを柔らかくします。表面の色と質感はファサード写真から取られます。値が大きいほど減衰が穏やかになります。</translation>
    </message>
    <message>
        <source>Clear covers show the individual chips as sharp points with strong lens flare; opal and round covers merge them into a homogeneous neon line with a wide soft glow.</source>
        <translation>クリアカバーでは個々のチップが強いレンズフレアを伴う鋭い点として見えます。オパールや丸型のカバーではそれらが融合し、広く柔らかな光をまとった均一なネオンラインになります。</translation>
    </message>
    <message>
        <source>Physical chips inside one addressable pixel (e.g. Veyra Sword Tube 100x4 = 4, 24 V WS2814 = 6). Visible as separate points behind clear covers.</source>
        <translation>1 つのアドレス可能ピクセル内の物理チップ数 (例: Veyra Sword Tube 100x4 = 4、24 V WS2814 = 6)。クリアカバーの奥に別々の点として見えます。</translation>
    </message>
    <message>
        <source>Distance between pixel centres. Also sets the real-world scale of wash / graze light on the facade and the run length for voltage drop. 0 = unknown (100 mm).</source>
        <translation>ピクセル中心間の距離。ファサード上のウォッシュ / グレージング光の実寸スケールと、電圧降下のためのラン長も決めます。0 = 不明 (100 mm)。</translation>
    </message>
    <message>
        <source>Direct-view luminance of one pixel at full white (cd/m², nits). 5000 nits = the classic simulation's 10 W look. Media facades need 1000-2000 nits for daylight visibility.</source>
        <translation>フルホワイト時の 1 ピクセルの直視輝度 (cd/m²、nit)。5000 nit = クラシックシミュレーションの 10 W の見た目。メディアファサードが日中に見えるには 1000-2000 nit が必要です。</translation>
    </message>
    <message>
        <source>Total light of one pixel at full white. With the beam angles it sets the peak intensity and the illuminance on the wall (inverse-square law).</source>
        <translation>フルホワイト時の 1 ピクセルの全光量。ビーム角とあわせて、最大光度と壁面照度 (逆二乗則) を決めます。</translation>
    </message>
    <message>
        <source>Horizontal 50 % beam angle (across the aim direction).</source>
        <translation>水平方向の 50 % ビーム角 (照射方向に対して横)。</translation>
    </message>
    <message>
        <source>Vertical 50 % beam angle (along the aim direction). 10° × 60° = typical grazer.</source>
        <translation>垂直方向の 50 % ビーム角 (照射方向に沿う)。10° × 60° = 典型的なグレージング器具。</translation>
    </message>
    <message>
        <source>Ratio of the 10 % field angle to the 50 % beam angle. Small = sharp spot edge, large = soft volume fill.</source>
        <translation>10 % フィールド角と 50 % ビーム角の比。小さい = スポットの縁がシャープ、大きい = 柔らかく面を満たす。</translation>
    </message>
    <message>
        <source>Distance of the optical axis from the facade. Grazers 50-300 mm, washers 0.5-1.5 m, floods many metres.</source>
        <translation>光軸とファサードの距離。グレージング器具 50-300 mm、ウォールウォッシャー 0.5-1.5 m、投光器は数メートル。</translation>
    </message>
    <message>
        <source>Angle between the beam axis and the wall plane (mounting + internal optic tilt, e.g. 5° for the VerUzez graze lens). 90° = aimed straight at the wall.</source>
        <translation>ビーム軸と壁面のなす角 (取付け角と内蔵光学系の傾き。例: VerUzez グレージングレンズは 5°)。90° = 壁に正対。</translation>
    </message>
    <message>
        <source>Direction of the light on the image: 0° up (fixture at the base), 180° down (fixture at the parapet), 90° / 270° sideways.</source>
        <translation>画像上の光の向き: 0° 上向き (器具が下端)、180° 下向き (器具がパラペット)、90° / 270° 横向き。</translation>
    </message>
    <message>
        <source>Share of the light the diffuser spreads into the soft glow around the core.</source>
        <translation>ディフューザーがコアの周りの柔らかな光に広げる光の割合。</translation>
    </message>
    <message>
        <source>Visual scale of the bare LED chip inside the physical diffuser.</source>
        <translation>物理ディフューザー内のむき出しの LED チップの見かけの大きさ。</translation>
    </message>
    <message>
        <source>Physical halo radius in scene units. Identical for every LED and independent of Core Size, matching the classic simulation's uniform glow.</source>
        <translation>シーン単位での物理的なハロ半径。すべての LED で同じで、コアサイズとは無関係。クラシックシミュレーションの均一な光に合わせています。</translation>
    </message>
    <message>
        <source>100% = every LED emits with the same reference footprint (homogeneous, classic behaviour). 0% = each LED scales with its own patch geometry.</source>
        <translation>100% = すべての LED が同じ基準フットプリントで発光 (均一、クラシックの動作)。0% = 各 LED が自身のパッチ形状に合わせて拡大縮小。</translation>
    </message>
    <message>
        <source>Constant-voltage strips lose voltage along the run. Blue and green chips (Vf ≈ 3.1 V) fade before red (Vf ≈ 2 V), so white turns orange at the far end. Each patch fixture is treated as one run.</source>
        <translation>定電圧ストリップはランに沿って電圧が下がります。青と緑のチップ (Vf ≈ 3.1 V) は赤 (Vf ≈ 2 V) より先に暗くなるため、末端では白がオレンジになります。パッチの各器具を 1 本のランとして扱います。</translation>
    </message>
    <message>
        <source>Holds frames at the maximum refresh rate of the longest SPI pixel chain: FPS = 1 / (N · bits / data rate + reset). Shows the stutter you would see on site.</source>
        <translation>最長の SPI ピクセルチェーンの最大リフレッシュレートでフレームを保持します: FPS = 1 / (N · ビット数 / データレート + リセット)。現場で見えるカクつきを表示します。</translation>
    </message>
    <message>
        <source>Red and amber (AlInGaP) chips lose far more light with heat than green and blue (InGaN): hot nights shift colours towards cyan, cold nights towards red. Above the fixture's rated Ta it throttles.</source>
        <translation>赤とアンバー (AlInGaP) のチップは、緑と青 (InGaN) よりも熱でずっと多くの光を失います: 暑い夜は色がシアン寄りに、寒い夜は赤寄りになります。器具の定格 Ta を超えると出力が制限されます。</translation>
    </message>
    <message>
        <source>Lumen maintenance: output falls to 70 % at the fixture's L70 lifetime.</source>
        <translation>光束維持率: 器具の L70 寿命で出力が 70 % に下がります。</translation>
    </message>
    <message>
        <source>Brightness and colour tolerance between individual LED chips (P31), fixed per LED. Uncalibrated strips vary by 3-5 %, calibrated fixtures by about 0.5 %. Set 0 to make every LED identical.</source>
        <translation>個々の LED チップ間の明るさと色のばらつき (P31)。LED ごとに固定。未校正のストリップは 3-5 %、校正済み器具は約 0.5 % ばらつきます。0 にするとすべての LED が同一になります。</translation>
    </message>
    <message>
        <source>Amount of light-blocking dirt or scratches on the diffuser surface.</source>
        <translation>ディフューザー表面の光を遮る汚れや傷の量。</translation>
    </message>
    <message>
        <source>Global camera exposure multiplier for the ACES tonemapper.</source>
        <translation>ACES トーンマッパーに対するカメラ露出の全体倍率。</translation>
    </message>
    <message>
        <source>Colour temperature of the image. 6500 K = neutral daylight. Raising the value cools the image gradually towards blue; lowering it warms the image towards orange.</source>
        <translation>画像の色温度。6500 K = ニュートラルな昼光。値を上げると画像は次第に青寄りに冷たく、下げるとオレンジ寄りに暖かくなります。</translation>
    </message>
    <message>
        <source>0 = human eye. With a shutter time, low PWM refresh rates (WS2812B 400 Hz) show rolling bands on camera, while 16 kHz ICs stay clean.</source>
        <translation>0 = 人の目。シャッター時間を設定すると、低い PWM 周波数 (WS2812B 400 Hz) ではカメラに流れる縞が映り、16 kHz の IC ではきれいなままです。</translation>
    </message>
    <message>
        <source>How much over-exposed cores burn out to white. 0% keeps the original animation hue intact even at high luminance.</source>
        <translation>露出オーバーのコアがどれだけ白く飛ぶか。0% では高輝度でもアニメーション本来の色相が保たれます。</translation>
    </message>
    <message>
        <source>Artificial darkening level of the background image.</source>
        <translation>背景画像を人工的に暗くする量。</translation>
    </message>
    <message>
        <source>Display gamma correction (2.2 is standard for linear sRGB).</source>
        <translation>表示のガンマ補正 (リニア sRGB では 2.2 が標準)。</translation>
    </message>
    <message>
        <source>Intensity of the HDR light scattering and environmental lens flare.</source>
        <translation>HDR の光の散乱と周囲のレンズフレアの強さ。</translation>
    </message>
    <message>
        <source>Intensity of directional light streaks caused by lens diffraction. Stronger for clear covers.</source>
        <translation>レンズの回折による方向性の光の筋の強さ。クリアカバーでより強くなります。</translation>
    </message>
    <message>
        <source>Signed, shadow-weighted sensor grain.</source>
        <translation>符号付きでシャドウ側を重視したセンサーの粒状ノイズ。</translation>
    </message>
    <message>
        <source>Color fringing effect at the edges of the camera lens.</source>
        <translation>カメラレンズの周縁に出る色のにじみ。</translation>
    </message>
    <message>
        <source>Darkening of the image corners simulating lens light falloff.</source>
        <translation>レンズの周辺光量落ちを再現する画像の四隅の減光。</translation>
    </message>
    <message>
        <source>Barrel/pincushion distortion of the camera lens.</source>
        <translation>カメラレンズの樽型 / 糸巻き型歪み。</translation>
    </message>
    <message>
        <source>Phosphor/retinal persistence trail for moving light sources.</source>
        <translation>動く光源に対する蛍光体 / 網膜の残像の尾。</translation>
    </message>
    <message>
        <source>%1   (%2 LED)</source>
        <translation>%1   (%2 LED)</translation>
    </message>
    <message>
        <source>Could not save the fixture:
%1</source>
        <translation>灯体を保存できませんでした:
%1</translation>
    </message>
</context>
<context>
    <name>SimulationWindowLegacy</name>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>Record / Export</source>
        <translation>録画 / 書き出し</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Realistic (New)</source>
        <translation>リアル (新)</translation>
    </message>
    <message>
        <source>Classic (Legacy)</source>
        <translation>クラシック (旧)</translation>
    </message>
    <message>
        <source>LED Simulation</source>
        <translation>LED シミュレーション</translation>
    </message>
    <message>
        <source>Render: 0.00 ms</source>
        <translation>描画: 0.00 ms</translation>
    </message>
    <message>
        <source>Render: %1 ms</source>
        <translation>描画: %1 ms</translation>
    </message>
    <message>
        <source>Bloom / Atmos</source>
        <translation>ブルーム / 大気</translation>
    </message>
    <message>
        <source>Luminous Power</source>
        <translation>発光パワー</translation>
    </message>
    <message>
        <source>Core Size</source>
        <translation>コアサイズ</translation>
    </message>
    <message>
        <source>Black Level</source>
        <translation>黒レベル</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Diffraction Glare</source>
        <translation>回折グレア</translation>
    </message>
    <message>
        <source>Chromatic Aberr.</source>
        <translation>色収差</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>周辺減光</translation>
    </message>
    <message>
        <source>Lens Distortion</source>
        <translation>レンズ歪み</translation>
    </message>
    <message>
        <source>Scanlines</source>
        <translation>走査線</translation>
    </message>
    <message>
        <source>Color Temp (Kelvin)</source>
        <translation>色温度 (ケルビン)</translation>
    </message>
</context>
<context>
    <name>SpeedWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Audio
Connection</source>
        <translation>オーディオ
接続</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Loading...</source>
        <translation>読み込み中…</translation>
    </message>
</context>
<context>
    <name>Startup::AutoStartCopy</name>
    <message>
        <source>The copy could not be written.</source>
        <translation>コピーを書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>StoredNames</name>
    <message>
        <source>New Scheduling %1</source>
        <translation>新規スケジュール %1</translation>
    </message>
    <message>
        <source> (Auto-saved)</source>
        <translation> (自動保存)</translation>
    </message>
    <message>
        <source> (Auto Spill)</source>
        <translation> (自動オーバーフロー)</translation>
    </message>
    <message>
        <source>New Corvane</source>
        <translation>新規 Corvane</translation>
    </message>
    <message>
        <source>New Fixture</source>
        <translation>新規灯体</translation>
    </message>
    <message>
        <source> (Custom)</source>
        <translation> (カスタム)</translation>
    </message>
    <message>
        <source> - overflow</source>
        <translation> - オーバーフロー</translation>
    </message>
</context>
<context>
    <name>SunHints</name>
    <message>
        <source>No city is set, so there is no sunrise or sunset to follow: this side keeps its stored time, %1. Choose a city in the time settings.</source>
        <translation>都市が設定されていないため、従う日の出も日の入りもありません。この側は保存された時刻 %1 のままです。時刻設定で都市を選んでください。</translation>
    </message>
    <message>
        <source>%1, no city set</source>
        <translation>%1、都市未設定</translation>
    </message>
    <message>
        <source>%1, midnight sun</source>
        <translation>%1、白夜</translation>
    </message>
    <message>
        <source>%1, polar night</source>
        <translation>%1、極夜</translation>
    </message>
    <message>
        <source>so the slot plays the whole day</source>
        <translation>スケジュールは終日再生されます</translation>
    </message>
    <message>
        <source>so the slot does not play that day</source>
        <translation>スケジュールはその日再生されません</translation>
    </message>
    <message>
        <source>so the slot plays from midnight</source>
        <translation>スケジュールは午前 0 時から再生されます</translation>
    </message>
    <message>
        <source>so the slot plays to the end of the day</source>
        <translation>スケジュールはその日の終わりまで再生されます</translation>
    </message>
    <message>
        <source>Midnight sun in %1 on %2: the sun neither rises nor sets, %3.</source>
        <translation>%2 の %1 は白夜です。太陽が昇りも沈みもしないため、%3。</translation>
    </message>
    <message>
        <source>Polar night in %1 on %2: the sun neither rises nor sets, %3.</source>
        <translation>%2 の %1 は極夜です。太陽が昇りも沈みもしないため、%3。</translation>
    </message>
    <message>
        <source>%1, midnight sun: all day</source>
        <translation>%1、白夜: 終日</translation>
    </message>
    <message>
        <source>%1, midnight sun: skipped</source>
        <translation>%1、白夜: 休止</translation>
    </message>
    <message>
        <source>%1, polar night: all day</source>
        <translation>%1、極夜: 終日</translation>
    </message>
    <message>
        <source>%1, polar night: skipped</source>
        <translation>%1、極夜: 休止</translation>
    </message>
    <message>
        <source>polar night</source>
        <translation>極夜</translation>
    </message>
    <message>
        <source>midnight sun</source>
        <translation>白夜</translation>
    </message>
    <message>
        <source>Does not play from %1 to %2 (%3 days, %4).</source>
        <translation>%1 から %2 まで再生しません（%3 日、%4）。</translation>
    </message>
    <message>
        <source>Plays the whole day from %1 to %2 (%3 days, %4).</source>
        <translation>%1 から %2 まで終日再生します（%3 日、%4）。</translation>
    </message>
    <message>
        <source>%1, skipped on %2 days</source>
        <translation>%1、%2 日休止</translation>
    </message>
</context>
<context>
    <name>TimelineBlockItem</name>
    <message>
        <source>Target Group: %1</source>
        <translation>対象グループ: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Set Target Group...</source>
        <translation>対象グループを設定...</translation>
    </message>
    <message>
        <source>Remove Intro Effect (%1)</source>
        <translation>イントロ効果を削除 (%1)</translation>
    </message>
    <message>
        <source>Remove Outro Effect (%1)</source>
        <translation>アウトロ効果を削除 (%1)</translation>
    </message>
    <message>
        <source>Remove Transition to Next (%1)</source>
        <translation>次へのトランジションを削除 (%1)</translation>
    </message>
    <message>
        <source>Remove Transition from Previous (%1)</source>
        <translation>前からのトランジションを削除 (%1)</translation>
    </message>
    <message>
        <source>Delete Block</source>
        <translation>ブロックを削除</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
</context>
<context>
    <name>TimelineHeader</name>
    <message>
        <source>+ Add New Layer</source>
        <translation>+ 新しいレイヤーを追加</translation>
    </message>
</context>
<context>
    <name>UnansweringNodesNotice</name>
    <message>
        <source>Not sent, no answer from %1.</source>
        <translation>未送信: %1 から応答がありません。</translation>
    </message>
    <message>
        <source>Not sent: %1 nodes do not answer (%2 universes).</source>
        <translation>未送信: %1 台のノードが応答しません (%2 ユニバース)。</translation>
    </message>
    <message>
        <source>A node does not answer when it has not answered the polls for 30 s, or when its address does not answer at all. Its universes go out again as soon as it answers; the other nodes are sent to as always. A node that never answers polls can be added by hand in the Device Manager.</source>
        <translation>30 秒間ポーリングに応答しないか、アドレスがまったく応答しないノードは応答なしとみなされます。応答すればそのユニバースは再び送信され、ほかのノードにはいつもどおり送信されます。ポーリングに応答しないノードはデバイスマネージャーで手動で追加できます。</translation>
    </message>
</context>
<context>
    <name>UniverseConfigWindow</name>
    <message>
        <source>UniverseConfigWindow</source>
        <translation>UniverseConfigWindow</translation>
    </message>
    <message>
        <source>Corvane:</source>
        <translation>Corvane:</translation>
    </message>
    <message>
        <source>Target IP:</source>
        <translation>送信先 IP:</translation>
    </message>
    <message>
        <source>BroadCast</source>
        <translation>ブロードキャスト</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>-----------------</source>
        <translation>-----------------</translation>
    </message>
    <message>
        <source>Manual IP:</source>
        <translation>手動 IP:</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>By Port</source>
        <translation>ポート指定</translation>
    </message>
    <message>
        <source>By Universe </source>
        <translation>ユニバース指定 </translation>
    </message>
    <message>
        <source>Port No:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>ユニバース</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>サブネット</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>ネット</translation>
    </message>
    <message>
        <source>No Corvane selected</source>
        <translation>Corvane 未選択</translation>
    </message>
    <message>
        <source>Port No</source>
        <translation>ポート番号</translation>
    </message>
    <message>
        <source>SubNet</source>
        <translation>サブネット</translation>
    </message>
    <message>
        <source>Invalid IP format!</source>
        <translation>IP アドレスの形式が正しくありません。</translation>
    </message>
</context>
<context>
    <name>UnreachedNodes</name>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 ほか %2 件</translation>
    </message>
    <message>
        <source>no answer to the polls for 30 s; sent again once it answers</source>
        <translation>30 秒間ポーリングに応答なし。応答すれば再び送信します</translation>
    </message>
    <message>
        <source>its address does not answer; tried again now and then</source>
        <translation>アドレスが応答しません。ときどき再試行します</translation>
    </message>
    <message>
        <source>%1 and %2 more nodes</source>
        <translation>%1 ほか %2 台のノード</translation>
    </message>
    <message>
        <source>%1: %2 - %3</source>
        <translation>%1: %2 - %3</translation>
    </message>
    <message>
        <source>and %1 more nodes</source>
        <translation>ほか %1 台のノード</translation>
    </message>
</context>
<context>
    <name>UnsentChannelsNotice</name>
    <message>
        <source>Corvane "%1" (%2): Ch.Add %3 - %4</source>
        <translation>Corvane「%1」(%2): chアドレス %3 - %4</translation>
    </message>
    <message>
        <source>Not sent: %1. Plain Art-Net carries 512 channels per universe.</source>
        <translation>未送信: %1。通常の Art-Net は 1 ユニバースあたり 512 チャンネルを送ります。</translation>
    </message>
    <message>
        <source>Not sent: the channels beyond Ch.Add 511 of %1 Corvanes. Plain Art-Net carries 512 channels per universe.</source>
        <translation>未送信: %1 個の Corvane の chアドレス 511 より後のチャンネル。通常の Art-Net は 1 ユニバースあたり 512 チャンネルを送ります。</translation>
    </message>
    <message>
        <source>Each of these Corvanes sends its first 512 channels (Ch.Add 0 - 511). Slice it in the patch editor, or choose an output device that carries longer universes.</source>
        <translation>これらの Corvane はそれぞれ最初の 512 チャンネル (chアドレス 0 - 511) を送ります。パッチエディターで分割するか、より長いユニバースを扱える出力デバイスを選んでください。</translation>
    </message>
</context>
<context>
    <name>VideoSceneItem</name>
    <message>
        <source>Scene %1</source>
        <translation>シーン %1</translation>
    </message>
</context>
<context>
    <name>WhiteChannelWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Luma</source>
        <translation>輝度 (Luma)</translation>
    </message>
    <message>
        <source>Averge</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中央値</translation>
    </message>
    <message>
        <source>Minimum Channel Value</source>
        <translation>最小チャンネル値</translation>
    </message>
    <message>
        <source>Saturation-Luminance</source>
        <translation>彩度-輝度</translation>
    </message>
    <message>
        <source>Enable Auto White</source>
        <translation>自動白を有効化</translation>
    </message>
    <message>
        <source>HSV-SL Factor</source>
        <translation>HSV-SL 係数</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Cold White</source>
        <translation>寒色白</translation>
    </message>
    <message>
        <source>Enable Auto Cold White</source>
        <translation>自動寒色白を有効化</translation>
    </message>
    <message>
        <source>Minimum Channel Value (G,B)</source>
        <translation>最小チャンネル値 (G,B)</translation>
    </message>
    <message>
        <source>Blue Weighted</source>
        <translation>青重み付け</translation>
    </message>
    <message>
        <source>Blue Channel</source>
        <translation>青チャンネル</translation>
    </message>
    <message>
        <source>Cool Tint</source>
        <translation>寒色寄り</translation>
    </message>
    <message>
        <source>Warm White</source>
        <translation>暖色白</translation>
    </message>
    <message>
        <source>Enable Auto Warm White</source>
        <translation>自動暖色白を有効化</translation>
    </message>
    <message>
        <source>Minimum Channel Value (R,G)</source>
        <translation>最小チャンネル値 (R,G)</translation>
    </message>
    <message>
        <source>Red Weight</source>
        <translation>赤の重み</translation>
    </message>
    <message>
        <source>Red Channel</source>
        <translation>赤チャンネル</translation>
    </message>
    <message>
        <source>Warm Tint</source>
        <translation>暖色寄り</translation>
    </message>
    <message>
        <source>Smart Settings</source>
        <translation>スマート設定</translation>
    </message>
    <message>
        <source>Threshold </source>
        <translation>しきい値 </translation>
    </message>
    <message>
        <source>Smart Control</source>
        <translation>スマート制御</translation>
    </message>
    <message>
        <source>Send Only White Ch.</source>
        <translation>白チャンネルのみ送信</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Min RGB</source>
        <translation>RGB 最小</translation>
    </message>
    <message>
        <source>Minimum Channel (B)</source>
        <translation>最小チャンネル (B)</translation>
    </message>
    <message>
        <source>Blue Weight</source>
        <translation>青の重み</translation>
    </message>
    <message>
        <source>Minimum Channel (R)</source>
        <translation>最小チャンネル (R)</translation>
    </message>
</context>
<context>
    <name>_3DPreviewPatchWindow</name>
    <message>
        <source>3D Preview</source>
        <translation>3D プレビュー</translation>
    </message>
</context>
<context>
    <name>_3DSceneCarouselView</name>
    <message>
        <source>Fit to Window</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>Fit the whole patch into the view</source>
        <translation>パッチ全体をビューに収める</translation>
    </message>
</context>
<context>
    <name>ilo::ScreenCaptureOverlay</name>
    <message>
        <source>Starting...</source>
        <translation>開始しています…</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>保存中…</translation>
    </message>
</context>
<context>
    <name>ilo::ScreenCaptureRecorder</name>
    <message>
        <source>A screen recording is already in progress.</source>
        <translation>画面録画はすでに実行中です。</translation>
    </message>
    <message>
        <source>No valid recording area was selected.</source>
        <translation>有効な録画範囲が選択されていません。</translation>
    </message>
    <message>
        <source>The recording folder could not be created:
%1</source>
        <translation>録画フォルダーを作成できませんでした:
%1</translation>
    </message>
    <message>
        <source>No screen was found.</source>
        <translation>画面が見つかりませんでした。</translation>
    </message>
    <message>
        <source>The selected area is outside the screen.</source>
        <translation>選択した範囲が画面の外にあります。</translation>
    </message>
    <message>
        <source>The screen image could not be captured.</source>
        <translation>画面の画像を取得できませんでした。</translation>
    </message>
    <message>
        <source>The image could not be saved:
%1</source>
        <translation>画像を保存できませんでした:
%1</translation>
    </message>
    <message>
        <source>The recording area is too small.</source>
        <translation>録画範囲が小さすぎます。</translation>
    </message>
    <message>
        <source>The video recording could not be created.
%1</source>
        <translation>ビデオ録画を作成できませんでした。
%1</translation>
    </message>
    <message>
        <source>Video encoder error.</source>
        <translation>ビデオエンコーダーのエラー。</translation>
    </message>
    <message>
        <source>The video recording could not be finished before the program closed; no file was kept:
%1</source>
        <translation>プログラムの終了前にビデオ録画を完了できませんでした。ファイルは残っていません:
%1</translation>
    </message>
    <message>
        <source>The snapshot could not be saved before the program closed.</source>
        <translation>プログラムの終了前にスナップショットを保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>ilo::ScreenCaptureSelector</name>
    <message>
        <source>Screen Recorder</source>
        <translation>スクリーンレコーダー</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>録画設定</translation>
    </message>
    <message>
        <source>Maximum duration:</source>
        <translation>最大時間:</translation>
    </message>
    <message>
        <source>Frame rate:</source>
        <translation>フレームレート:</translation>
    </message>
    <message>
        <source>ILO windows during recording:</source>
        <translation>録画中の ILO ウィンドウ:</translation>
    </message>
    <message>
        <source>Video recording stops automatically when it reaches this duration.</source>
        <translation>この時間に達すると動画録画は自動的に停止します。</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source> FPS</source>
        <translation> FPS</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Make transparent</source>
        <translation>透明にする</translation>
    </message>
    <message>
        <source>Leave as is</source>
        <translation>そのままにする</translation>
    </message>
    <message>
        <source>Choose Snapshot or Video Recording; a green frame opens.
Move the frame with the green button and resize it from its edges.
The red button takes the snapshot or starts the recording; the square button stops it.</source>
        <translation>スナップショットまたは動画録画を選ぶと、緑の枠が開きます。
緑のボタンで枠を移動し、端をドラッグしてサイズを変更します。
赤いボタンでスナップショットを撮るか録画を開始し、四角いボタンで停止します。</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>動画録画</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ilo::SpinBoxRangeHint</name>
    <message>
        <source>%1 goes from %2 to %3.</source>
        <translation>%1 の範囲は %2～%3 です。</translation>
    </message>
</context>
<context>
    <name>ilo::forms::NumberFields</name>
    <message>
        <source>Only whole numbers go here; it keeps %1.</source>
        <translation>ここには整数だけを入力できます。%1 のままです。</translation>
    </message>
</context>
<context>
    <name>ilo::playlistrender::PlaylistRenderer</name>
    <message>
        <source>There is nothing to render: the timeline is empty.</source>
        <translation>レンダリングするものがありません: タイムラインが空です。</translation>
    </message>
    <message>
        <source>The patch has no groups to render.</source>
        <translation>パッチにレンダリングするグループがありません。</translation>
    </message>
    <message>
        <source>The rendered file could not be moved to its final name:
%1</source>
        <translation>レンダリングしたファイルを最終的な名前に移動できませんでした:
%1</translation>
    </message>
    <message>
        <source>

These files were already replaced by this render:
%1</source>
        <translation>

次のファイルはこのレンダリングですでに置き換えられています:
%1</translation>
    </message>
</context>
<context>
    <name>ilo::settingswindows::ColorWipeSettingsWindow</name>
    <message>
        <source>Color Wipe Settings</source>
        <translation>カラーワイプ設定</translation>
    </message>
    <message>
        <source>Enable Multi-Layer</source>
        <translation>マルチレイヤーを有効化</translation>
    </message>
    <message>
        <source>Lock When Finished</source>
        <translation>完了時にロック</translation>
    </message>
    <message>
        <source>Randomize Color Every Cycle</source>
        <translation>サイクルごとに色をランダム化</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>方向:</translation>
    </message>
    <message>
        <source>Wait Time (s):</source>
        <translation>待機時間 (秒):</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>レイヤー %1</translation>
    </message>
    <message>
        <source>Random Direction</source>
        <translation>ランダムな方向</translation>
    </message>
</context>
<context>
    <name>ilo::settingswindows::ImageSettingsWindow</name>
    <message>
        <source>Image Settings</source>
        <translation>画像設定</translation>
    </message>
    <message>
        <source>Change Image</source>
        <translation>画像を変更</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>画像未選択</translation>
    </message>
    <message>
        <source>Select an Image</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>画像ファイル (%1)</translation>
    </message>
</context>
<context>
    <name>ilo::settingswindows::SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>%1 の設定</translation>
    </message>
</context>
<context>
    <name>ilo::settingswindows::SlidingTextSettingsWindow</name>
    <message>
        <source>Sliding Text Settings</source>
        <translation>スライドテキスト設定</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>フォントサイズ:</translation>
    </message>
    <message>
        <source>Cross-Axis Position (%):</source>
        <translation>直交方向の位置 (%):</translation>
    </message>
    <message>
        <source>Text Width Scale:</source>
        <translation>文字の幅倍率:</translation>
    </message>
    <message>
        <source>Text Height Scale:</source>
        <translation>文字の高さ倍率:</translation>
    </message>
    <message>
        <source>Color Change Speed:</source>
        <translation>色変化の速さ:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>フォント:</translation>
    </message>
    <message>
        <source>Exit Screen (Loop)</source>
        <translation>画面外へ (ループ)</translation>
    </message>
    <message>
        <source>Bounce Inside Screen</source>
        <translation>画面内で跳ね返る</translation>
    </message>
    <message>
        <source>Screen Mode:</source>
        <translation>画面モード:</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>右から左</translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation>左から右</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>上から下</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>下から上</translation>
    </message>
    <message>
        <source>Diagonal TL-BR</source>
        <translation>斜め 左上-右下</translation>
    </message>
    <message>
        <source>Diagonal TR-BL</source>
        <translation>斜め 右上-左下</translation>
    </message>
    <message>
        <source>Diagonal BL-TR</source>
        <translation>斜め 左下-右上</translation>
    </message>
    <message>
        <source>Diagonal BR-TL</source>
        <translation>斜め 右下-左上</translation>
    </message>
    <message>
        <source>Circle Clockwise</source>
        <translation>円・時計回り</translation>
    </message>
    <message>
        <source>Circle Counter-CW</source>
        <translation>円・反時計回り</translation>
    </message>
    <message>
        <source>Square Clockwise</source>
        <translation>四角・時計回り</translation>
    </message>
    <message>
        <source>Square Counter-CW</source>
        <translation>四角・反時計回り</translation>
    </message>
    <message>
        <source>Movement Direction:</source>
        <translation>移動方向:</translation>
    </message>
    <message>
        <source>Stop Movement</source>
        <translation>動きを停止</translation>
    </message>
    <message>
        <source>Enable Dynamic Color Change</source>
        <translation>ダイナミックカラー変更を有効化</translation>
    </message>
    <message>
        <source>Display Text:</source>
        <translation>表示テキスト:</translation>
    </message>
</context>
<context>
    <name>ilo::settingswindows::VideoSettingsWindow</name>
    <message>
        <source>No Video Loaded</source>
        <translation>動画が読み込まれていません</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>終了:</translation>
    </message>
    <message>
        <source>Scheduling Mode Active</source>
        <translation>スケジュールモード有効</translation>
    </message>
</context>
<context>
    <name>updateUpdaterThread</name>
    <message>
        <source>Update could not be applied: administrator confirmation was declined or the elevated relaunch failed.</source>
        <translation>更新を適用できませんでした: 管理者の確認が拒否されたか、昇格した再起動に失敗しました。</translation>
    </message>
</context>
</TS>
